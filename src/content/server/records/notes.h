/*
 * Gives the shapes in which the server returns notes on an asset: a list of whole notes, or a
 * single note reduced to its ids. Both replies add their payload to `ResponseBase`. The member
 * names double as the server's keys, so renaming one changes what is read.
 */
#pragma once

#include "content/server/records/common.h"

namespace VRK::Server {

struct AssetNoteModel {
    int noteId = 0;
    std::string notes;
    int assetId = 0;
    // Empty is distinct from 0, here and in the category ids below.
    std::optional<int> assetFileId;
    std::string userId;
    std::string userName;
    std::optional<int> gradeId;
    std::string grade;
    std::optional<int> subjectId;
    std::string subject;
    std::optional<int> topicId;
    std::string topic;
    std::optional<int> subtopicId;
    std::string subtopic;
    std::optional<int> statusId;
    std::string status;
    std::string createdBy;
    /// A time in UTC, as `DateTime` reads it.
    std::string createdOn;
    std::string modifiedBy;
    std::string modifiedOn;

    VRK_RECORD(AssetNoteModel, (), noteId, notes, assetId, assetFileId, userId, userName, gradeId, grade, subjectId,
               subject, topicId, topic, subtopicId, subtopic, statusId, status, createdBy, createdOn, modifiedBy,
               modifiedOn)
};

struct NoteResponse : ResponseBase {
    std::vector<AssetNoteModel> assetNote;

    VRK_RECORD(NoteResponse, (ResponseBase), assetNote)
};

// Has neither the text nor the category names, so a note cannot be shown from this record alone.
struct EditNoteModel {
    int noteId = 0;
    int assetId = 0;
    std::optional<int> assetFileId;
    std::string userId;
    std::optional<int> gradeId;
    std::optional<int> subjectId;
    std::optional<int> topicId;
    std::optional<int> subtopicId;

    VRK_RECORD(EditNoteModel, (), noteId, assetId, assetFileId, userId, gradeId, subjectId, topicId, subtopicId)
};

struct NoteEditResponse : ResponseBase {
    // Empty unless the reply holds a note, so test it before use.
    std::optional<EditNoteModel> assetNote;

    VRK_RECORD(NoteEditResponse, (ResponseBase), assetNote)
};

} // namespace VRK::Server
