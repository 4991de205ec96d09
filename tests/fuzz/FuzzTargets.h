#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The entry points that the fuzzers and the corpus replay test hand arbitrary bytes to.
// Each runs the readers (and the writers that follow them) the way the program does and
// checks what must hold for any input; it returns an empty string when everything held,
// else what went wrong.
namespace FuzzTargets {

struct Target
{
    const char *name; // also the name of its corpus folder and of its fuzzer, fuzz_<name>
    QString (*run)(const QByteArray &input);
};

QString lzs(const QByteArray &input);
QString ff8text(const QByteArray &input);
QString saveData(const QByteArray &input);
QString cardRaw(const QByteArray &input);
QString cardVgs(const QByteArray &input);
QString cardGme(const QByteArray &input);
QString cardVmp(const QByteArray &input);
QString psv(const QByteArray &input);
QString pcSave(const QByteArray &input);
// The single saves of the memory-card tools: MCS, Action Replay and the raw single save.
QString singleMcs(const QByteArray &input);
QString singleActionReplay(const QByteArray &input);
QString singleRaw(const QByteArray &input);
// The recognition of a container from its bytes, then its name.
QString sniff(const QByteArray &input);
// The hexadecimal view's readings of pasted and typed text: hex bytes, offsets, searches.
QString hexText(const QByteArray &input);
// The 2013 launcher's metadata.xml, and the rewrite of each element's signature.
QString launcherMetadata(const QByteArray &input);
// The clipboard payload of a save, then the same bytes as a card image whose saves are taken
// off, freed and placed again.
QString transfer(const QByteArray &input);
// The decoder of the embedded PNG pictures.
QString pngPicture(const QByteArray &input);

const QList<Target> &all();

} // namespace FuzzTargets
