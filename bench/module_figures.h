#pragma once

#include <optional>
#include <string_view>

#include "sessions.h"

namespace VRK::Bench {

/// What one module costs, each taken the same way, so that the modules can be held against one another.
struct ModuleFigures {
    std::string name;
    /// From the tap that opens it to its first frame that takes input, and the longest frame on the way.
    double tapToInteractive = 0;
    double longestFrame = 0;
    /// The most that the process held from the tap until it was closed.
    double peakMemory = 0;
    IdleUse idle;
    /// The lower quartile of the frames while a drag goes to and fro over it, and the viewer's on its model.
    double frame = 0;
    double viewerFrame = 0;
    /// Of the frames of that drag, those that were drawn: a module that the drag leaves as it is draws none.
    int framesDrawn = 0;
    /// The processor time of all threads for each picture that the viewer drew while it turned.
    double viewerPictureCost = 0;
};

/// Every module that a tile opens, or those of `only` (by their names in the table) where it names any, one after the
/// other in this process, each in an application of its own and opened once before it is measured. The viewer's frame
/// is taken after them, on the heart where `libraries` have it, else on the samples' Earth.
std::vector<ModuleFigures> MeasureModules(const std::vector<Path>& libraries,
                                          const std::vector<std::string>& only = {});

/// The same, each module in a process of its own, which runs this program as `program --module NAME --as-part` with
/// `libraries`: the memory that one module holds is not charged with what the others and the allocator left behind.
std::vector<ModuleFigures> MeasureModulesApart(const Path& program, const std::vector<Path>& libraries,
                                               const std::vector<std::string>& only = {});

/// For `MeasureModulesApart`: one line a module, which `ReadFigures` reads back.
std::string WriteFigures(const ModuleFigures& figures);
std::optional<ModuleFigures> ReadFigures(std::string_view line);

/// The names that `MeasureModules` knows, as the table prints them.
std::vector<std::string> ModuleNames();

} // namespace VRK::Bench
