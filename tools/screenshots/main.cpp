// Takes the README's screenshots of the real window on a display (tools/take-screenshots.sh
// runs it under Xvfb). Usage: take-screenshots OUTPUT_DIR SCENE...; every scene is one
// picture, OUTPUT_DIR/<scene>.png.
#include "Config.h"
#include "ConfigSettings.h"
#include "Data.h"
#include "IconAnimation.h"
#include "SlotFixtures.h"
#include "SlotList.h"
#include "Window.h"
#include "records/GfRecord.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

// The game state of a save some hours in: Quezacotl, the edit view's first page, grown
// and part-way through its first abilities; everything else zero.
GameData demoGameData()
{
    GameData game(GameDataSize, '\0');
    const GfRecord quezacotl(0);
    game.replace(quezacotl.name().offset, FieldLayout::NameSize,
        FF8Text::toFF8(QStringLiteral("Quezacotl"), false).leftJustified(FieldLayout::NameSize, '\0'));
    Bytes::setU8(game, quezacotl.available().byte.offset, 1);
    Fields::write(game, quezacotl.exp(), 8600);
    Fields::write(game, quezacotl.hp(), 1120);
    Fields::write(game, quezacotl.kills(), 74);
    Fields::write(game, quezacotl.kos(), 2);
    for (int slot = 0; slot < 4; ++slot)
        Fields::write(game, quezacotl.ap(slot), quint8(10 + 5 * slot));
    return game;
}

// The slots of a card as a player's looks: three Final Fantasy VIII saves along the story and
// another game's save.
QList<SlotFixtures::CardSlot> demoSlots()
{
    using namespace SlotFixtures;
    const auto save = [](int slot, quint16 location, quint32 gil, quint32 hours, quint8 level,
                          std::initializer_list<quint8> party, quint32 disc) {
        Preview preview;
        preview.location = location;
        preview.gil = gil;
        preview.playTime = hours * 3600 + 1234;
        preview.level = level;
        int place = 0;
        for (const quint8 member : party)
            preview.portraits[place++] = member;
        preview.disc = disc;
        QByteArray frame = cardFrame(SaveData::StateInUse);
        frame.replace(SaveData::FrameSlotNumber, 2, QByteArray::number(slot).rightJustified(2, '0'));
        QByteArray block = ff8Block(previewBytes(preview));
        block.replace(SaveData::GameDataOffset, GameDataSize, demoGameData());
        return CardSlot { frame, block };
    };
    return { save(1, 54, 12840, 4, 9, { 0, 1, 3 }, 0), save(2, 120, 48210, 19, 31, { 0, 4, 5 }, 1),
        save(3, 201, 153990, 41, 58, { 0, 2, 4 }, 2),
        { cardFrame(SaveData::StateInUse), otherGameBlock(3, QByteArrayLiteral("\x82\x6f\x82\x72")) } };
}

// A second card, of a new game: its first save alone.
QByteArray secondCard()
{
    return SlotFixtures::cardImage({ demoSlots().constFirst() });
}

void click(QWidget *target)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A folder of a fixed name, thrown away afterwards: the paths the pictures show stay the same
// on every retake.
class DemoFolder
{
public:
    DemoFolder()
        : dir(QDir::temp().filePath(QStringLiteral("orvane-screenshots")))
    {
        dir.removeRecursively();
        QDir().mkpath(dir.path());
    }
    ~DemoFolder() { dir.removeRecursively(); }
    DemoFolder(const DemoFolder &) = delete;
    DemoFolder &operator=(const DemoFolder &) = delete;
    QString filePath(const QString &name) const { return dir.filePath(name); }

private:
    QDir dir;
};

using Scene = std::function<void(Window &window, const QString &card)>;

const std::map<QString, Scene> &scenes()
{
    static const std::map<QString, Scene> all {
        { QStringLiteral("first-launch"), [](Window &, const QString &) {} },
        { QStringLiteral("main-window"), [](Window &window, const QString &card) { window.openFile(card); } },
        { QStringLiteral("edit-view"),
            [](Window &window, const QString &card) {
                window.openFile(card);
                click(window.slotList()->saveWidget(1));
            } },
        { QStringLiteral("two-cards"),
            [](Window &window, const QString &card) {
                window.openFile(card);
                // Deleted with the first window, after the picture.
                static ConfigSettings otherSettings;
                auto *other = new Window(otherSettings, &window);
                other->setWindowFlag(Qt::Window);
                other->show();
                other->openFile(QFileInfo(card).dir().filePath(QStringLiteral("second.mcr")));
            } },
    };
    return all;
}

bool takeScene(const Scene &scene, const QString &card, const QString &path)
{
    ConfigSettings settings;
    Window window(settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    scene(window, card);
    // The icons animate and the pages fill from the event loop: let them settle.
    QTest::qWait(500);
    const QList<Window *> others = window.findChildren<Window *>(Qt::FindDirectChildrenOnly);
    if (others.isEmpty())
        return window.screen()->grabWindow(window.winId()).save(path, "PNG");
    // Several windows side by side, each drawn as it shows, whatever the display's placement.
    QList<QPixmap> pictures { window.grab() };
    for (Window *other : others)
        pictures.append(other->grab());
    constexpr int Gap = 8;
    int width = -Gap;
    int height = 0;
    for (const QPixmap &picture : std::as_const(pictures)) {
        width += picture.width() + Gap;
        height = std::max(height, picture.height());
    }
    QPixmap together(width, height);
    together.fill(Qt::white);
    QPainter painter(&together);
    int x = 0;
    for (const QPixmap &picture : std::as_const(pictures)) {
        painter.drawPixmap(x, 0, picture);
        x += picture.width() + Gap;
    }
    painter.end();
    return together.save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        err << "usage: take-screenshots OUTPUT_DIR SCENE...\nscenes:";
        for (const auto &[name, scene] : scenes())
            err << ' ' << name;
        err << '\n';
        return 2;
    }

    // Default settings of a first start, in a folder thrown away afterwards.
    const DemoFolder work;
    Config::init(work.filePath(QStringLiteral("Orvane.ini")));
    Data::fill();
    IconAnimation::shared();
    const QString card = work.filePath(QStringLiteral("card.mcr"));
    if (!SlotFixtures::writeFile(card, SlotFixtures::cardImage(demoSlots()))
        || !SlotFixtures::writeFile(work.filePath(QStringLiteral("second.mcr")), secondCard())) {
        err << "cannot write the card\n";
        return 1;
    }

    const QDir output(arguments.at(1));
    QDir().mkpath(output.path());
    for (const QString &name : arguments.mid(2)) {
        const auto scene = scenes().find(name);
        if (scene == scenes().end()) {
            err << "unknown scene " << name << '\n';
            return 2;
        }
        if (!takeScene(scene->second, card, output.filePath(name + QStringLiteral(".png")))) {
            err << "cannot take " << name << '\n';
            return 1;
        }
    }
    return 0;
}
