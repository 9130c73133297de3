#pragma once

#include <deque>
#include <set>

#include "server/library/records.h"

namespace VRK::Serving {

/// The records of all served libraries, checked, and with their ids, versions and lists of labels filled in. A faulty
/// record is logged with its reason and left out, and so is a reference to an asset that is not served.
class Library {
public:
    /// Throws for a folder that does not exist.
    explicit Library(const std::vector<Path>& folders);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const std::deque<AssetRecord>& Assets() const { return _assets; }
    const std::map<std::string, CategoryRecord>& Categories() const { return _categories; }
    const std::vector<AccountRecord>& Accounts() const { return _accounts; }
    const std::vector<MultiExerciseRecord>& Quizzes() const { return _quizzes; }
    const std::vector<MultiExerciseRecord>& Puzzles() const { return _puzzles; }
    const std::vector<ClassificationRecord>& Classifications() const { return _classifications; }

    /// By the name of its folder. Throws when there is none.
    const AssetRecord& AssetNamed(const std::string& name) const;
    /// Null when there is none.
    const AssetRecord* FindAsset(int id) const;
    const AccountRecord* FindAccount(std::string_view user) const;

private:
    void LoadAssets(const Path& folder);
    void AddAsset(const Path& folder);
    void AddAsset(AssetRecord asset);
    /// Gives an asset that shows another the file and the labels of that one, which must be served.
    void ShowOther(AssetRecord& asset) const;
    void LoadCategories(const Path& folder);
    void LoadAccounts(const Path& folder);
    void LoadActivities(const Path& folder);
    MultiExerciseRecord ReadExercise(const Value& value, std::string_view kind);
    ClassificationRecord ReadClassification(const Value& value);
    void ClaimId(ActivityRecord& activity, std::string_view scope);
    void DropUnknownAssets(std::vector<std::string>& names, std::string_view referrer) const;

    std::deque<AssetRecord> _assets;
    /// Those that show an asset of a library that may come later.
    std::vector<AssetRecord> _showing;
    std::map<std::string, const AssetRecord*> _assetsByName;
    std::map<int, const AssetRecord*> _assetsById;
    std::map<std::string, CategoryRecord> _categories;
    std::vector<AccountRecord> _accounts;
    std::vector<MultiExerciseRecord> _quizzes;
    std::vector<MultiExerciseRecord> _puzzles;
    std::vector<ClassificationRecord> _classifications;
    std::set<int> _activityIds;
};

} // namespace VRK::Serving
