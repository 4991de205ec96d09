#include "ContainerSniffing.h"

#include "Bytes.h"
#include "LZS.h"
#include "PsvFile.h"
#include "SingleSave.h"

namespace ContainerSniffing {

namespace {

bool startsWith(const QByteArray &file, qsizetype offset, const char *magic)
{
    const QByteArray expected(magic, qsizetype(qstrlen(magic)));
    return file.size() >= offset + expected.size() && file.mid(offset, expected.size()) == expected;
}

// The magics are written with their leading zero byte.
bool startsWithZeroThen(const QByteArray &file, const char *magic)
{
    return file.size() > 0 && file.at(0) == '\0' && startsWith(file, 1, magic);
}

bool isCardBehind(const QByteArray &file, int headerSize)
{
    return file.size() == qsizetype(headerSize) + CardImage::CardSize && startsWith(file, headerSize, "MC");
}

bool isPcSave(const QByteArray &file)
{
    if (file.size() < CardImage::PcLengthSize
        || Bytes::u32(file, 0) != quint64(file.size()) - CardImage::PcLengthSize)
        return false;
    // The decoder fills what the stream does not give with zeros: a save block is told by
    // the "SC" that starts every save header.
    return LZS::decompress(file.mid(CardImage::PcLengthSize), CardImage::PcExpandedSize).startsWith("SC");
}

// A header of the single save's size followed by 1 to 15 whole blocks.
bool holdsWholeBlocks(const QByteArray &file, ContainerType::Type type)
{
    const qsizetype data = file.size() - SingleSave::headerSize(type);
    return data > 0 && data % CardImage::BlockSize == 0
        && data <= qsizetype(CardImage::SlotCount) * CardImage::BlockSize;
}

// Where the save header "SC" of a single save's first block starts.
bool saveHeaderAfterHeader(const QByteArray &file, ContainerType::Type type)
{
    return startsWith(file, SingleSave::headerSize(type), "SC");
}

// A single save's start in a file shorter than its header and 15 blocks, but not whole blocks:
// cut inside its first block or a later one.
bool isCutSingleSave(const QByteArray &file, ContainerType::Type type)
{
    return saveHeaderAfterHeader(file, type) && file.size() < SingleSave::largestFileSize(type);
}

bool isMcsStart(const QByteArray &file)
{
    return file.size() > 0 && file.at(0) == SingleSave::McsMagic;
}

Content container(ContainerType::Type type)
{
    return { Finding::Container, type };
}

} // namespace

Content sniff(const QByteArray &file)
{
    if (startsWithZeroThen(file, "PMV") && file.size() == CardImage::VmpHeaderSize + CardImage::CardSize)
        return container(ContainerType::VmpCard);
    if (startsWithZeroThen(file, "VSP") && file.size() >= PsvFile::SaveTypeOffset + 4) {
        const quint32 saveType = Bytes::u32(file, PsvFile::SaveTypeOffset);
        if (saveType == PsvFile::PlayStationSave)
            return container(ContainerType::PsvSave);
        if (saveType == PsvFile::PlayStation2Save)
            return { Finding::Ps2Save, ContainerType::PsvSave };
    }
    if (startsWith(file, 0, "VgsM"))
        return container(ContainerType::VgsCard);
    if (startsWith(file, 0, "123-456-STD"))
        return container(ContainerType::GmeCard);
    if (isCardBehind(file, 0))
        return container(ContainerType::PsCard);
    for (const ContainerType::Type type :
        { ContainerType::GmeCard, ContainerType::VgsCard, ContainerType::VmpCard }) {
        if (isCardBehind(file, CardImage::headerSize(type)))
            return { Finding::DamagedHeader, type };
    }
    if (isMcsStart(file) && holdsWholeBlocks(file, ContainerType::McsSave))
        return container(ContainerType::McsSave);
    for (const ContainerType::Type type : { ContainerType::ArSave, ContainerType::RawSave }) {
        if (saveHeaderAfterHeader(file, type) && holdsWholeBlocks(file, type))
            return container(type);
    }
    if (isPcSave(file))
        return container(ContainerType::PcFile);
    // The start of a single save whose length is not its header and whole blocks.
    if (isMcsStart(file) && isCutSingleSave(file, ContainerType::McsSave))
        return { Finding::CutSingleSave, ContainerType::McsSave };
    for (const ContainerType::Type type : { ContainerType::ArSave, ContainerType::RawSave }) {
        if (isCutSingleSave(file, type))
            return { Finding::CutSingleSave, type };
    }
    return {};
}

Identity identify(const QByteArray &file, const QString &fileName)
{
    const Content content = sniff(file);
    const std::optional<ContainerType::Type> named
        = CardImage::extension(fileName).isEmpty() ? std::nullopt : CardImage::typeOfFileName(fileName);
    if (content.finding == Finding::Unknown)
        return { Finding::Unknown, CardImage::typeOfFileName(fileName), false };
    return { content.finding, content.type, named && *named != content.type };
}

} // namespace ContainerSniffing
