#pragma once

#include "ByteField.h"

#include <QByteArray>

// The two game blocks of a Final Fantasy VIII save, held as their exact bytes.
// The edit view holds one editable copy of each in its edit session.
using SavePreview = QByteArray;
using GameData = QByteArray;
