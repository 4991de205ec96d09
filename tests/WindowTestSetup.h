#pragma once

#include "Config.h"
#include "ConfigSettings.h"
#include "Data.h"
#include "RecordingPrompts.h"

#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

// What a window test starts each test from: the settings in a folder of the test case's own,
// the game installed in the work folder's "game", no remembered folder, the dialog double,
// and a new window of type W (the window, or one that opens its protected handlers).
template <typename W> class WindowTestSetup
{
protected:
    // For initTestCase: false when the settings folder cannot be made.
    bool setUpTestCase()
    {
        if (!dir.isValid())
            return false;
        Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
        Data::fill();
        return true;
    }

    // For init: false when the work folder cannot be made.
    bool setUpTest()
    {
        work = std::make_unique<QTemporaryDir>();
        if (!work->isValid())
            return false;
        gameStore
            = std::make_unique<QSettings>(dir.filePath(QStringLiteral("game.ini")), QSettings::IniFormat);
        gameStore->setValue(QStringLiteral("1.00/AppPath"), path(QStringLiteral("game")));
        Config::setGamePathStore(gameStore.get());
        Config::setValue(QStringLiteral("savePath"), QString());
        Config::setValue(QStringLiteral("loadPath"), QString());
        prompts = std::make_unique<RecordingPrompts>();
        window = std::make_unique<W>(settings);
        return true;
    }

    // For cleanup.
    void tearDownTest()
    {
        window.reset();
        prompts.reset();
        Config::setGamePathStore(nullptr);
        gameStore.reset();
        work.reset();
    }

    QString path(const QString &name) const { return work->filePath(name); }
    QString statusMessage() const { return window->template findChild<QStatusBar *>()->currentMessage(); }

    ConfigSettings settings;
    QTemporaryDir dir;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<QSettings> gameStore;
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<W> window;
};
