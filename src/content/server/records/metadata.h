/*
 * Describes the links and the name-value settings that the content API sends, with link names
 * given by culture.
 */
#pragma once

#include "content/server/records/common.h"

namespace VRK::Server {

struct LinkNameResource {
    std::string Name;
    std::string Culture;

    VRK_RECORD(LinkNameResource, (), Name, Culture)
};

struct LinkResource {
    std::vector<LinkNameResource> LinkLocal;
    // Stays 0 when it is not set, so several links may share a value.
    int SortOrder = 0;
    /// May hold "{token}" and "{culture}".
    std::string Uri;

    VRK_RECORD(LinkResource, (), LinkLocal, SortOrder, Uri)
};

struct MetaData {
    std::string Name;
    std::string Value;

    VRK_RECORD(MetaData, (), Name, Value)
};

struct MetaDataResource {
    std::vector<LinkResource> Links;
    // `Server::` keeps the type apart from the member.
    std::vector<Server::MetaData> MetaData;

    VRK_RECORD(MetaDataResource, (), Links, MetaData)
};

} // namespace VRK::Server
