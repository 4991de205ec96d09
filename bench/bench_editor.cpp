#include "BenchSaves.h"
#include "Data.h"
#include "Editor.h"

#include <QTest>

#include <memory>

// The edit view on a save as the window opens it: shown, in advanced mode, then filled.
class BenchEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstFill();
    void laterFill();
    void save();

private:
    std::unique_ptr<SaveData> saveData;
};

void BenchEditor::initTestCase()
{
    Data::fill();
    saveData = std::make_unique<SaveData>(0, BenchSaves::ff8Block(1), BenchSaves::ff8Frame());
    QVERIFY(saveData->isFF8());
}

// Every page built, its pictures decoded and filled: what the first opening of the edit view
// costs. Once a process, so run the program again for more samples (bench/startup.sh does).
void BenchEditor::firstFill()
{
    std::unique_ptr<Editor> editor;
    QBENCHMARK_ONCE
    {
        editor = std::make_unique<Editor>();
        editor->show();
        editor->updateMode(true);
        editor->setSave(saveData.get());
    }
    QVERIFY(editor->isVisible());
}

void BenchEditor::laterFill()
{
    Editor editor;
    editor.show();
    editor.updateMode(true);
    editor.setSave(saveData.get());
    QBENCHMARK
    {
        editor.setSave(saveData.get());
    }
}

void BenchEditor::save()
{
    Editor editor;
    editor.show();
    editor.updateMode(true);
    editor.setSave(saveData.get());
    const QByteArray before = saveData->save();
    QBENCHMARK
    {
        editor.sauver();
    }
    QCOMPARE(saveData->save(), before);
}

QTEST_MAIN(BenchEditor)
#include "bench_editor.moc"
