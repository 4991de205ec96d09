#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The steps of a card since it was read or last written, undone and redone in order. Qt's
// own undo stack lives in Qt Gui, which orvane-cli does not load: this one needs Qt Core only.
class CardHistory : public QObject
{
    Q_OBJECT
public:
    class Step
    {
    public:
        explicit Step(const QString &text)
            : name(text)
        {
        }
        virtual ~Step() = default;
        QString text() const { return name; }
        virtual void undo() = 0;
        virtual void redo() = 0;

    private:
        QString name;
    };

    // Runs step and makes it the last one; the steps undone before it are dropped.
    void push(std::unique_ptr<Step> step);
    void undo();
    void redo();
    bool canUndo() const { return index > 0; }
    bool canRedo() const { return index < int(steps.size()); }
    QString undoText() const { return canUndo() ? steps[size_t(index - 1)]->text() : QString(); }
    QString redoText() const { return canRedo() ? steps[size_t(index)]->text() : QString(); }
    int count() const { return int(steps.size()); }
    // The card is as it was last read or written: every step is undone.
    bool isClean() const { return index == 0; }
    // Drops every step: the card as it is now is the one written.
    void clear();

signals:
    // A step was pushed, undone or redone, or the steps were dropped.
    void changed();

private:
    std::vector<std::unique_ptr<Step>> steps;
    int index = 0; // the steps done, the others undone
};
