#pragma once

#include "platform/base/files.h"
#include "platform/serial/record.h"

/// What the files of a library hold. samples/README.md describes each field.
namespace VRK::Serving {

/// Culture code to words.
using Text = std::map<std::string, std::string>;
/// The English names of a grade, a subject, and optionally a topic and a subtopic.
using Place = std::vector<std::string>;

inline const std::string English = "en-US";

/// The words in a culture, or else in English.
inline const std::string& In(const std::string& culture, const Text& text) {
    return text.at(text.contains(culture) ? culture : English);
}

struct LabelRecord {
    Text name;
    Color color = *Color::Parse("#FFC857");
    Text description;
    std::optional<Vector3> position;
    Vector3 rotation;
    std::vector<std::string> hotSpots;

    VRK_RECORD(LabelRecord, (), name, color, description, position, rotation, hotSpots)
};

/// A layer of a multilayered asset: the parts of the labels that it names, which the served model gathers under a node
/// of the layer's English name.
struct LayerRecord {
    Text name;
    /// The English names of the asset's labels.
    std::vector<std::string> labels;

    VRK_RECORD(LayerRecord, (), name, labels)
};

/// What every kind of activity has.
struct ActivityRecord {
    int id = 0;
    Text name;
    int attempts = 3;

    VRK_RECORD(ActivityRecord, (), id, name, attempts)
};

/// A quiz or a puzzle on the asset that lists it.
struct ExerciseRecord : ActivityRecord {
    std::vector<std::string> labels;
    /// For a module asset: the assets whose models its game shows, after the asset itself.
    std::vector<std::string> models;

    VRK_RECORD(ExerciseRecord, (ActivityRecord), labels, models)
};

struct AssetRecord {
    /// Where the record was found. Others refer to the asset by the folder's name.
    Path folder;

    int id = 0;
    int version = 0;
    Text name;
    std::string type;
    std::string file;
    Place place;
    /// Once loaded, `place` is the first of these.
    std::vector<Place> places;
    std::string thumbnail;
    std::string background;
    std::string target;
    bool hosted = false;
    Text description;
    Text teacherDescription;
    bool lesson = false;
    std::vector<std::string> narrated;
    std::vector<LabelRecord> labels;
    std::vector<LayerRecord> layers;
    /// The folder of an asset of any served library whose file, and labels where this one has none, it shows.
    std::string shows;
    std::vector<std::string> related;
    std::vector<ExerciseRecord> quizzes;
    std::vector<ExerciseRecord> puzzles;

    bool IsVideo() const { return type.ends_with(" video"); }

    VRK_RECORD(AssetRecord, (), id, version, name, type, file, place, places, thumbnail, background, target, hosted,
               description, teacherDescription, lesson, narrated, labels, layers, shows, related, quizzes, puzzles)
};

/// A grade, a subject, a topic or a subtopic.
struct CategoryRecord {
    Text name;
    /// Once loaded, a whole path.
    std::string thumbnail;

    VRK_RECORD(CategoryRecord, (), name, thumbnail)
};

struct AccountRecord {
    std::string user;
    std::string password;
    std::string firstName;
    std::string lastName;
    std::string role = "Student";
    bool termsAccepted = false;
    std::vector<std::string> favourites;

    bool IsTeacher() const { return role == "Teacher"; }

    VRK_RECORD(AccountRecord, (), user, password, firstName, lastName, role, termsAccepted, favourites)
};

/// A quiz or a puzzle over several models.
struct MultiExerciseRecord : ActivityRecord {
    struct Model {
        std::string asset;
        std::vector<std::string> labels;

        VRK_RECORD(Model, (), asset, labels)
    };

    std::vector<Place> places;
    std::vector<Model> models;

    VRK_RECORD(MultiExerciseRecord, (ActivityRecord), places, models)
};

struct ClassificationRecord : ActivityRecord {
    struct Group {
        Text name;
        std::vector<std::string> assets;

        VRK_RECORD(Group, (), name, assets)
    };

    std::vector<Place> places;
    std::vector<Group> groups;

    VRK_RECORD(ClassificationRecord, (ActivityRecord), places, groups)
};

} // namespace VRK::Serving
