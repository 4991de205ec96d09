#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it, optionally on a file.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
install_missing_packages
configure_and_build "$ORVANE_ROOT/build" -DBUILD_TESTING=OFF
exec "$ORVANE_ROOT/build/orvane" "$@"
