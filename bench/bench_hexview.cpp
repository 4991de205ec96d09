/*
 * Times HexView over a whole game-state block: scrolling and painting it, then typing into it with
 * simulated key presses.
 */
#include "EditSession.h"
#include "HexView.h"

#include <QPixmap>
#include <QScrollBar>
#include <QTest>

// The whole game-state block: painting a page costs the rows in sight, wherever it stands.
class BenchHexView : public QObject
{
    Q_OBJECT
private slots:
    void paintWhileScrolling();
    void typeAcrossTheBlock();
};

void BenchHexView::paintWhileScrolling()
{
    EditSession session;
    session.load(QByteArray(), QByteArray(GameDataSize, '\x41'));
    HexView view;
    view.resize(640, 480);
    view.setArea(&session, { GameBlock::GameData, 0, GameDataSize });
    QPixmap target(view.viewport()->size());
    QScrollBar *bar = view.verticalScrollBar();
    // Without a scroll range the loop below would paint a single page.
    QVERIFY(bar->maximum() > 0);
    QBENCHMARK
    {
        for (int row = 0; row <= bar->maximum(); row += 8) {
            bar->setValue(row);
            // Rendering into a pixmap paints at once, without showing the window.
            view.viewport()->render(&target);
        }
    }
}

void BenchHexView::typeAcrossTheBlock()
{
    EditSession session;
    HexView view;
    view.resize(640, 480);
    // The load is timed too: it puts the zeros back, so that no pass types over the digits of the
    // one before.
    QBENCHMARK
    {
        session.load(QByteArray(), QByteArray(GameDataSize, '\0'));
        view.setArea(&session, { GameBlock::GameData, 0, GameDataSize });
        for (int i = 0; i < 2 * 4944; ++i)
            QTest::keyClick(&view, Qt::Key_A);
    }
}

QTEST_MAIN(BenchHexView)
#include "bench_hexview.moc"
