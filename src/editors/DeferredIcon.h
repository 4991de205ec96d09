#pragma once

#include <QIcon>

#include <functional>

// An icon that paints, measures and scales as the icon make() gives, built only when one of
// those is first asked for; isNull() is answered by isNull, without building it. Copies and
// clones build their own, so make() should hand out a shared icon where building is costly.
QIcon deferredIcon(std::function<QIcon()> make, std::function<bool()> isNull);
