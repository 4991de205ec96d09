#pragma once

#include "CardImage.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a file is, from its bytes first and its name only where the bytes do not tell.
namespace ContainerSniffing {

enum class Finding {
    Container, // the content is a container the program reads
    DamagedHeader, // a card image behind a header whose magic is gone
    Ps2Save, // a PSV holding a PlayStation 2 save
    CutSingleSave, // the start of a single save whose blocks are not whole
    Unknown, // the content names no container
};

struct Content
{
    Finding finding = Finding::Unknown;
    ContainerType::Type type = ContainerType::PsCard; // for all but Unknown
};

// The container the whole file holds, by its magic and its length alone.
Content sniff(const QByteArray &file);

struct Identity
{
    Finding finding = Finding::Unknown;
    std::optional<ContainerType::Type> type; // none: neither content nor name is known
    bool contradictsName = false; // the extension names another known container
};

// The container of a file: its content, else its name's extension.
Identity identify(const QByteArray &file, const QString &fileName);

} // namespace ContainerSniffing
