/*
 * Carries clicks and build requests for browsing as plain data without behaviour. At each level a
 * view signal and a command signal hold the same pair of ids, so one can be filled straight from
 * the other. The signals without members bring no node with them, so a handler has to know the
 * current one by other means.
 */
#pragma once

#include "platform/di/signal.h"

/// Going down the catalogue, from grade to subtopic. `ParentId` is the node one level up.
namespace VRK::inline Signals {

struct GradeMenuItemClickViewSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
};

struct GradeMenuItemClickCommandSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
    // Stays false unless the sender sets it, so a signal filled with ids alone counts as an
    // ordinary click. The topic and subtopic commands make no such distinction.
    bool IsFromBreadcrumbs = false;
};

struct SubjectMenuItemClickViewSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
};

struct SubjectMenuItemClickCommandSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
    bool IsFromBreadcrumbs = false;
};

struct TopicItemClickViewSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
};

struct TopicItemClickCommandSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
};

struct SubtopicItemClickViewSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
};

struct SubtopicItemClickCommandSignal : ISignal {
    int ParentId = 0;
    int Id = 0;
};

struct SubjectHyperlinkClickViewSignal : ISignal {};
struct TopicHyperlinkClickViewSignal : ISignal {};
struct SubtopicHyperlinkClickViewSignal : ISignal {};
struct ActivityHyperlinkClickViewSignal : ISignal {};
struct CreateGradesContentCommandSignal : ISignal {};
struct CreateSubjectsContentCommandSignal : ISignal {};
struct CreateTopicsContentCommandSignal : ISignal {};
struct CreateSubtopicsContentCommandSignal : ISignal {};
struct CreateAssetsCommandSignal : ISignal {};
struct CreateThumbnailsForGradesCommandSignal : ISignal {};
struct CreateThumbnailsForSubjectsCommandSignal : ISignal {};

} // namespace VRK::inline Signals
