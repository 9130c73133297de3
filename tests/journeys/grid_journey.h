#pragma once

#include <functional>
#include <random>

#include "home/home_model.h"
#include "home/tiles/tile_view.h"
#include "journeys/journey.h"
#include "platform/bundle/bundle.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/slider.h"
#include "support/compressed_model.h"
#include "support/exported_model.h"

namespace VRK::Testing {

/// The same Earth as thorough exporters leave it, in "compressed-earth", "Compressed Earth": its meshes compressed,
/// its parts dealt out between two roots of their own, and its picture laid on again as three more maps; with a
/// puzzle and a quiz of its own.
inline void WriteCompressedEarth(const Path& library) {
    const Path asset = library / "compressed-earth";
    WriteFileAtomically(asset / "model.glb",
                        WithCompressedMeshes(WithMaterialMaps(
                            AsExported(ReadFile(InstallFolder() / "samples/inside-the-earth/model.glb"), {}, 2))));
    WriteFileAtomically(asset / "asset.yaml",
                        "{name: {en-US: Compressed Earth}, type: 3d model, file: model.glb, "
                        "place: [Grade 8, Geography, The Earth], labels: [{name: {en-US: Crust}}, "
                        "{name: {en-US: Upper mantle}}, {name: {en-US: Lower mantle}}, {name: {en-US: Outer core}}, "
                        "{name: {en-US: Inner core}}], puzzles: [{name: {en-US: Build the compressed Earth}}], "
                        "quizzes: [{name: {en-US: Parts of the compressed Earth}}]}");
}

/// A library of that Earth alone, made once for the test program.
inline Path CompressedEarthLibrary() {
    static const TemporaryFolder folder;
    if (!std::filesystem::exists(folder.GetPath() / "compressed-earth")) WriteCompressedEarth(folder.GetPath());
    return folder.GetPath();
}

/// The arm of the samples as its maker exported it, with its node of that name changed.
inline Bytes ExportedArmWith(std::string_view nodeName, const std::function<void(Value&)>& change) {
    const Bytes arm = AsExported(ReadFile(InstallFolder() / "samples/human-arm/model.glb"));
    return WithDocument(arm, [&](Value& document) {
        for (Value& node : document.Find("nodes")->Items()) {
            const Value* name = node.Find("name");
            if (name && name->AsText() == nodeName) change(node);
        }
    });
}

/// Puts into a library's folder "tall-arm", "Tall arm": the arm of the samples as its maker exported it, and three
/// times as tall as it is wide, as a knee or a leg's muscles are, with a quiz and a puzzle of its own.
inline void WriteTallArm(const Path& library) {
    const Path asset = library / "tall-arm";
    WriteFileAtomically(asset / "model.glb", ExportedArmWith("Scene", [](Value& node) {
                            node.Set("scale", ParseJson("[0.004, 0.03, 0.004]"));
                        }));
    WriteFileAtomically(asset / "asset.yaml",
                        "{name: {en-US: Tall arm}, type: 3d model, file: model.glb, "
                        "place: [Grade 8, Science, The human body], labels: [{name: {en-US: Humerus}}, "
                        "{name: {en-US: Radius}}, {name: {en-US: Ulna}}], "
                        "quizzes: [{name: {en-US: Parts of the tall arm}}], "
                        "puzzles: [{name: {en-US: Build the tall arm}}]}");
}

/// A journey that stays on the home screen, and looks at its grid.
class GridJourneyBase : public JourneyBase {
protected:
    using JourneyBase::JourneyBase;

    /// In the grid's order, whether scrolled into view or not.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& tile : GridTiles()) titles.push_back(tile->Title());
        return titles;
    }

    /// A part of the tile with that title, or the tile itself, shown or not. Waits for it, as `Expect` does, since the
    /// list that holds the tile may still be on its way.
    Ref<SceneObject> PartOf(const std::string& title, std::string_view path) {
        Ref<SceneObject> part;
        User().WaitUntil(
            [&] {
                for (const auto& tile : GridTiles()) {
                    if (tile->Title() != title) continue;
                    part = path.empty() ? Ref<SceneObject>(&tile->Object()) : tile->Object().Child(path);
                    if (part) return true;
                }
                return false;
            },
            fmt::format("the grid's tile {}{}{}", title, path.empty() ? "" : " with ", path));
        return part;
    }

    /// None while the tile shows no bar.
    std::optional<float> BarOf(const std::string& title) {
        const auto bar = PartOf(title, "Thumbnail/Progress");
        return bar->IsActiveSelf() ? std::optional(bar->Get<Slider>()->GetValue()) : std::nullopt;
    }

    /// Closes the message, and takes the report that came with it.
    void DismissFailure(std::string_view text) {
        User().Expect(Text(text));
        User().Click("btn_OK");
        User().ExpectGone(Text(text));
        _log.TakeExceptions();
    }

    /// Opens an activity of an asset as a pupil would: by the tile's own button on the PC (`action`, such as
    /// "Actions/Button_Quiz"), by its menu on the phone, and then by name where the asset has several.
    void OpenFromTile(const std::string& title, std::string_view action, const std::string& choice) {
        Search(title);
        User().Click(PartOf(title, IsPhone() ? "Actions/Button_More" : action));
        if (IsPhone()) User().Click(Text(std::string(action.substr(action.rfind('_') + 1))));
        if (User().IsVisible(Text(choice))) User().Click(Text(choice));
    }

    /// Waits for the home screen, and for the module's scene to be gone.
    void ExpectHomeWithout(const std::string& scene) {
        User().Expect("TopMenu");
        User().WaitUntil([&] { return !Service<World>().FindScene(scene); }, scene + "'s end");
    }

    /// What a module must give back when it closes: the objects of every scene, and the bundles loaded.
    static std::pair<std::size_t, std::size_t> Footprint() {
        std::size_t objects = 0;
        for (const Ref<Scene>& scene : Service<World>().Scenes()) objects += scene->Top().Subtree().size();
        return {objects, Service<Bundles>().Loaded().size()};
    }

    /// A server of the library of real models beside the project, when it is there; the samples alone otherwise.
    static LocalServer::Options SharedLibraryServer() {
        static const Path shared = SharedLibrary();
        LocalServer::Options options;
        if (!shared.empty()) options.libraries = {shared};
        return options;
    }

    /// The same, with activities of its own over the library: `activities` is written into `folder` as its
    /// "activities.yaml".
    static LocalServer::Options SharedLibraryWith(const TemporaryFolder& folder, std::string_view activities) {
        LocalServer::Options options = SharedLibraryServer();
        if (options.libraries.empty()) return options;
        WriteFileAtomically(folder.GetPath() / "activities.yaml", std::string(activities));
        options.libraries.push_back(folder.GetPath());
        return options;
    }

    /// A module's menu draws its model in what the menu's card ("Panel_Menu/Card") leaves of the screen: above the
    /// card on an upright phone, and beside it on the PC and on a phone turned on its side. On a phone the model, the
    /// object `models` of that scene, fills that smaller view.
    void ExpectModelBesideMenu(const std::string& scene, const std::string& models) {
        User().Settle();
        const Rect card = User().Expect("Panel_Menu/Card")->Find<RectTransform>()->ScreenRect();
        const Rect view = Camera::Main()->Viewport();
        const Vector2 screen(Service<Screen>().Size());
        if (screen.y > screen.x) {
            EXPECT_GE(view.y * screen.y, card.Max().y);
            EXPECT_NEAR(view.y + view.height, 1, 1e-4);
        } else {
            EXPECT_GE(view.x * screen.x, card.Max().x);
            EXPECT_NEAR(view.x + view.width, 1, 1e-4);
        }
        if (!IsPhone()) return;
        User().Wait(3);
        Vector2 low(screen), high(0);
        for (const auto& renderer :
             Service<World>().FindScene(scene)->Top().Child(models)->FindAllInChildren<Renderer>()) {
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const Vector2 point(Camera::Main()->WorldToScreenPoint(corner));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        EXPECT_GT(std::max((high.x - low.x) / (view.width * screen.x), (high.y - low.y) / (view.height * screen.y)),
                  0.55f)
            << "the model is small in its view";
    }

    /// What a look at the screen sees behind the models at `pixel`: the plain colour of the top camera that clears
    /// there, or nothing where that camera shows the stage.
    static std::optional<Color> BackgroundAt(Vector2 pixel) {
        const std::vector<Ref<Camera>> cameras = Service<Rendering>().Cameras();
        for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
            if ((*camera)->TargetTexture() || !(*camera)->PixelArea().Contains(pixel)) continue;
            switch ((*camera)->GetClearMode()) {
                case ClearMode::DepthOnly: continue;
                case ClearMode::Color: return (*camera)->BackgroundColor();
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }
    /// Behind the middle of what `camera`, the main camera without one, draws on.
    static std::optional<Color> BackgroundBehindModel(const Ref<Camera>& camera = Camera::Main()) {
        return BackgroundAt(camera->PixelArea().Center());
    }

    /// Turns the window on its side.
    void Turn() {
        const Vector2Int size = Service<Screen>().Size();
        User().Resize({size.y, size.x});
    }

    /// In each shape that the device has: a phone is turned on its side and back.
    void InEachShape(const std::function<void()>& look) {
        look();
        if (!IsPhone()) return;
        Turn();
        User().Settle();
        look();
        Turn();
        User().Settle();
    }

    /// Puts into a library's folder "exported-earth", "Exported Earth", the Earth of the samples with its labels as a
    /// maker would have exported it: in metres, off the origin, its parts three groups down under a root of its own.
    static void WriteExportedEarth(const Path& library) {
        const Path asset = library / "exported-earth";
        WriteFileAtomically(asset / "model.glb",
                            AsExported(ReadFile(InstallFolder() / "samples/inside-the-earth/model.glb")));
        WriteFileAtomically(
            asset / "asset.yaml",
            "{name: {en-US: Exported Earth}, type: 3d model, file: model.glb, "
            "place: [Grade 8, Geography, The Earth], labels: [{name: {en-US: Crust}}, "
            "{name: {en-US: Upper mantle}}, {name: {en-US: Lower mantle}}, {name: {en-US: Outer core}}, "
            "{name: {en-US: Inner core}}]}");
    }

    /// Puts into a library's folder "layered-earth", "Layered Earth": the same exported Earth dealt out between two
    /// roots, as a multilayered asset (7100) whose layers gather its parts, with a quiz (7101) and a puzzle (7102).
    static void WriteLayeredEarth(const Path& library) {
        const Path asset = library / "layered-earth";
        WriteFileAtomically(asset / "model.glb",
                            AsExported(ReadFile(InstallFolder() / "samples/inside-the-earth/model.glb"), {}, 2));
        WriteFileAtomically(
            asset / "asset.yaml",
            "{id: 7100, name: {en-US: Layered Earth}, type: multilayered, file: model.glb, "
            "place: [Grade 8, Geography, The Earth], labels: [{name: {en-US: Crust}}, "
            "{name: {en-US: Upper mantle}}, {name: {en-US: Lower mantle}}, {name: {en-US: Outer core}}, "
            "{name: {en-US: Inner core}}], layers: [{name: {en-US: Shell}, labels: [Crust]}, "
            "{name: {en-US: Mantle}, labels: [Upper mantle, Lower mantle]}, "
            "{name: {en-US: Core}, labels: [Outer core, Inner core]}], "
            "quizzes: [{id: 7101, name: {en-US: Parts of the layered Earth}}], "
            "puzzles: [{id: 7102, name: {en-US: Build the layered Earth}}]}");
    }

    /// What can stand in the cache in the place of a model's file.
    enum class Damage { Folder, Cut, Noise, Unreadable };
    static constexpr Damage Damages[] = {Damage::Folder, Damage::Cut, Damage::Noise, Damage::Unreadable};

    /// Puts that in the place of a file: a folder with something in it, the first half of the file, as many random
    /// bytes, or a link to itself, which no one can read.
    static void DamageFile(const Path& file, Damage damage) {
        const Bytes whole = ReadFile(file);
        std::filesystem::remove(file);
        switch (damage) {
            case Damage::Folder: WriteFileAtomically(file / "model.glb", whole); break;
            case Damage::Cut: WriteFileAtomically(file, whole.substr(0, whole.size() / 2)); break;
            case Damage::Noise: {
                Bytes noise(whole.size(), '\0');
                std::mt19937 random(7);
                for (char& byte : noise) byte = static_cast<char>(random());
                WriteFileAtomically(file, noise);
                break;
            }
            case Damage::Unreadable: std::filesystem::create_symlink(file.filename(), file); break;
        }
    }

    void ShowFavourites() { User().Click(IsPhone() ? "FavouritesToggle" : "FavouritesTab"); }
    /// The tiles of the home screen's grid in reading order, whether scrolled into view or not: by rows from the top,
    /// and from the left in each. Waits until the grid has made all the tiles of the list that it shows.
    std::vector<Ref<Views::TileView>> GridTiles() {
        User().WaitUntil([&] { return !App().Get<Models::HomeModel>().Tiles.HasTilesToCome(); }, "the grid's tiles");
        const auto grids = User().FindAll("AssetsPanel/Viewport/Content");
        if (grids.empty()) return {};
        auto tiles = grids.front()->FindAllInChildren<Views::TileView>();
        const auto place = [](const Ref<Views::TileView>& tile) {
            const Rect rect = tile->Object().Get<RectTransform>()->ScreenRect();
            return std::pair(-std::round(rect.Max().y), rect.x);
        };
        std::ranges::stable_sort(tiles, {}, place);
        return tiles;
    }
    /// The tiles of the grid's assets in the order they were made, laid out or not.
    std::vector<Ref<Views::TileView>> MadeTiles() {
        const auto grids = User().FindAll("AssetsPanel/Viewport/Content/Assets");
        return grids.empty() ? std::vector<Ref<Views::TileView>>{}
                             : grids.front()->FindAllInChildren<Views::TileView>();
    }
};

class GridJourney : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    GridJourney() : GridJourneyBase(GetParam()) {}
};

} // namespace VRK::Testing
