#pragma once

#include <QComboBox>

// A combo box whose entry index is the stored identifier. An identifier beyond the
// named entries is shown as one extra entry with its number, so a value the page
// has no name for is written back exactly as it was read.
class IdComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void setId(int id);
    int id() const;
};
