#include "CardHistory.h"

void CardHistory::push(std::unique_ptr<Step> step)
{
    step->redo();
    steps.resize(size_t(index));
    steps.push_back(std::move(step));
    ++index;
    emit changed();
}

void CardHistory::undo()
{
    if (!canUndo())
        return;
    --index;
    steps[size_t(index)]->undo();
    emit changed();
}

void CardHistory::redo()
{
    if (!canRedo())
        return;
    steps[size_t(index)]->redo();
    ++index;
    emit changed();
}

void CardHistory::clear()
{
    steps.clear();
    index = 0;
    emit changed();
}
