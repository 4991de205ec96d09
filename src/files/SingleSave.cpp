/*
 * Turns the bytes of a tool's single save into a directory frame and a list of blocks, and back
 * into bytes. read() takes a file apart, rebuild() exchanges the frame or first block of an
 * existing file and keeps the rest, and newFile() builds one from blocks alone. The first two go
 * through layoutFault() before they slice, so the slicing code can count on a full header and
 * whole blocks. Nothing here opens a file or keeps state: the caller brings the bytes and writes
 * the result.
 */
#include "SingleSave.h"

#include "Bytes.h"

namespace SingleSave {

namespace {

bool isToolSave(ContainerType::Type type)
{
    return type == ContainerType::McsSave || type == ContainerType::ArSave || type == ContainerType::RawSave;
}

// What is wrong with a file that should be header bytes, then 1 to 15 whole blocks.
Fault layoutFault(qsizetype fileSize, int header)
{
    // The order of the tests decides the answer: a file one byte over 15 blocks is TooLong
    // although its last block is cut too. An MCS of 8320 bytes leaves 8320 - 128 = 8192, one whole
    // block, and passes; an empty raw file leaves 0 and is CutBlock.
    if (fileSize < header)
        return Fault::CutHeader;
    // Longer than any card's save, whatever its blocks: a reader stops one byte past that.
    const qsizetype data = fileSize - header;
    if (data > qsizetype(CardImage::SlotCount) * CardImage::BlockSize)
        return Fault::TooLong;
    if (data == 0 || data % CardImage::BlockSize != 0)
        return Fault::CutBlock;
    return Fault::None;
}

QList<QByteArray> blocksFrom(const QByteArray &file, int header)
{
    QList<QByteArray> blocks;
    for (qsizetype offset = header; offset < file.size(); offset += CardImage::BlockSize)
        blocks.append(file.mid(offset, CardImage::BlockSize));
    return blocks;
}

// A frame of zeros up to the name, then the 20 bytes of name: as a PSV header's copy holds it.
QByteArray nameFrame(const QByteArray &name)
{
    return QByteArray(SaveData::FrameFileName, '\0')
        + Bytes::fitted(name.left(DirectoryNameSize), DirectoryNameSize);
}

QByteArray frameName(const QByteArray &frame)
{
    return Bytes::fitted(frame.mid(SaveData::FrameFileName, DirectoryNameSize), DirectoryNameSize);
}

QByteArray withCheckByte(QByteArray frame127)
{
    // The check byte is the XOR of the bytes before it, so the XOR over the finished frame is 0.
    // The frame must come without its old check byte, which would otherwise be counted in.
    quint8 check = 0;
    for (char c : std::as_const(frame127))
        check ^= quint8(c);
    frame127.append(char(check));
    return frame127;
}

} // namespace

bool isSingleSave(ContainerType::Type type)
{
    return type == ContainerType::PsvSave || isToolSave(type);
}

int headerSize(ContainerType::Type type)
{
    // Without a default label, a compiler can warn here when a container type is added to the
    // enum.
    switch (type) {
    case ContainerType::PsvSave:
        return CardImage::PsvHeaderSize;
    case ContainerType::McsSave:
        return McsHeaderSize;
    case ContainerType::ArSave:
        return ArHeaderSize;
    case ContainerType::RawSave:
    case ContainerType::PcFile:
    case ContainerType::PsCard:
    case ContainerType::VgsCard:
    case ContainerType::GmeCard:
    case ContainerType::VmpCard:
    case ContainerType::PcFolder:
        break;
    }
    return 0;
}

int largestFileSize(ContainerType::Type type)
{
    return headerSize(type) + CardImage::SlotCount * CardImage::BlockSize;
}

Contents read(const QByteArray &file, ContainerType::Type type, const QString &fileName)
{
    // A PSV or any other type is turned away with a fault, so the caller has to test fault before
    // it uses the frame.
    if (!isToolSave(type))
        return { Fault::CutHeader, {}, {} };
    const int header = headerSize(type);
    const Fault fault = layoutFault(file.size(), header);
    if (fault != Fault::None)
        return { fault, {}, {} };
    QByteArray frame;
    if (type == ContainerType::McsSave)
        frame = file.left(CardImage::StoredFrameSize);
    else if (type == ContainerType::ArSave)
        frame = nameFrame(file.left(DirectoryNameSize));
    else
        frame = nameFrame(directoryNameOfFileName(fileName));
    return { Fault::None, frame, blocksFrom(file, header) };
}

QByteArray directoryNameOfFileName(const QString &fileName)
{
    QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place is no extension: ".srm" stays whole instead of giving an empty name.
    // Only the last extension goes, so "A.B.srm" gives "A.B".
    if (dot > 0)
        name.truncate(dot);
    return name.toLatin1().left(DirectoryNameSize);
}

std::optional<QByteArray> rebuild(ContainerType::Type type, const QByteArray &source,
    const std::optional<QByteArray> &frame, const std::optional<QByteArray> &block)
{
    const int header = headerSize(type);
    if (!isToolSave(type) || layoutFault(source.size(), header) != Fault::None)
        return std::nullopt;
    // Without a frame the header is kept byte for byte, an MCS's stored check byte included. An
    // Action Replay header changes in its first 20 bytes only.
    QByteArray head = source.left(header);
    if (frame && type == ContainerType::McsSave)
        head = withCheckByte(
            Bytes::fitted(frame->left(CardImage::StoredFrameSize), CardImage::StoredFrameSize));
    else if (frame && type == ContainerType::ArSave)
        head.replace(0, DirectoryNameSize, frameName(*frame));
    const QByteArray first
        = block ? Bytes::fitted(*block, CardImage::BlockSize) : source.mid(header, CardImage::BlockSize);
    // For a save of one block the last mid() starts at the end of the file and adds nothing.
    return head + first + source.mid(header + CardImage::BlockSize);
}

std::optional<QByteArray> newFile(
    ContainerType::Type type, const QByteArray &frame, const QList<QByteArray> &blocks)
{
    if (!isToolSave(type) || blocks.isEmpty() || blocks.size() > CardImage::SlotCount)
        return std::nullopt;
    QByteArray file;
    // A raw save takes neither branch, so its file starts with the first block.
    if (type == ContainerType::McsSave)
        file = CardImage::saveFrames(frame, 0, int(blocks.size()), false).constFirst();
    else if (type == ContainerType::ArSave)
        file = Bytes::fitted(frameName(frame), ArHeaderSize);
    for (const QByteArray &block : blocks)
        file += Bytes::fitted(block, CardImage::BlockSize);
    return file;
}

} // namespace SingleSave
