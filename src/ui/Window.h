#pragma once

#include <QWidget>

// The program's only top-level window.
class Window : public QWidget
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    void openFile(const QString &path);
    void updateTitle(bool withSlot);
};

// The cleaned path of the open file, empty when none.
extern QString currentPath;
