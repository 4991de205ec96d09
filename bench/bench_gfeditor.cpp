#include "Data.h"
#include "EditSession.h"
#include "GfEditor.h"
#include "records/GfRecord.h"

#include <QListWidget>
#include <QTest>

// Showing a GF fills both ability lists; the class icons are loaded once per GF, not per row.
class BenchGfEditor : public QObject
{
    Q_OBJECT
private slots:
    void showEveryGf();
};

void BenchGfEditor::showEveryGf()
{
    Data::fill();
    EditSession session;
    session.load(SavePreview(SavePreviewSize, '\0'), GameData(GameDataSize, char(0xFF)));
    GfEditor page;
    page.fill(&session, false);
    auto *entries = page.findChild<QListWidget *>(QStringLiteral("entries"));
    QVERIFY(entries);
    QBENCHMARK
    {
        for (int gf = 0; gf < GfRecord::Count; ++gf)
            entries->setCurrentRow((gf + 1) % GfRecord::Count);
    }
}

QTEST_MAIN(BenchGfEditor)
#include "bench_gfeditor.moc"
