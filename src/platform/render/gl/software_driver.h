#pragma once

#include <algorithm>
#include <cstddef>

/// What it takes to live with Mesa's software driver.
namespace VRK::Gl {

/// The driver takes and frees megabytes in every frame. Unless the allocator keeps them, a frame takes three times as
/// long, all of it in page faults.
void TuneAllocatorForSoftwareDriver();

/// The driver leaks a little each time that it is unloaded, and a leak report cannot name a library that has gone.
void KeepDriverLoaded();

/// Whether the current context draws on the processor.
bool IsSoftwareDriver();
/// The threads that the software driver fills pixels with: one a core, unless `LP_NUM_THREADS` gives their number.
int SoftwareDriverThreads();

/// The software driver copies each triangle that it is given, with all that filling it takes, and keeps the copies
/// until it has drawn them: a model of 176,000 triangles held 30 MB of them in every frame. Handing them over in
/// batches of this many, each once the batch before the last is drawn, keeps two batches' worth. The model's frames
/// took no longer for it, and the first frame that shows it grew shorter.
constexpr int SoftwareDriverBatch = 10'000;
/// The driver fills a batch on all of its threads and waits for the last of them before it takes up the next. On few
/// threads it fills slower than this thread sets up, so those waits add to the frame: in a real window on three, the
/// exported skeleton's frame at rest took 101 and 113 ms in batches of 10,000 and 77 and 79 ms in batches of 40,000,
/// where on fifteen the size made no difference. So a batch takes in this many triangles shared among the driver's
/// threads, from one to four of the batches above; on three, the exported skeleton's openings peaked 5 to 9 MB higher.
constexpr int SoftwareDriverTrianglesOverThreads = 120'000;

/// The triangles of a batch for a driver of so many threads.
constexpr int SoftwareDriverBatchOn(int threads) {
    return std::clamp(SoftwareDriverTrianglesOverThreads / std::max(threads, 1), SoftwareDriverBatch,
                      4 * SoftwareDriverBatch);
}

/// The driver draws a batch on as many of its threads, one a core, as the batch has tiles of this many pixels a side
/// to fill. A column of stones, each over two to four tiles, was drawn at half the pace in batches of one stone each.
constexpr int SoftwareDriverTile = 64;
/// So a batch over fewer tiles than the driver has threads takes in more, up to this many triangles: the column's
/// stones of 44,000 triangles go two to a batch, while the parts of a model that fills the screen keep their batches of
/// 10,000. Counted by the machine's cores where the driver had three threads, the exported skeleton's batches took in
/// up to six times as many, and the heap held 14 MB more while it turned.
constexpr int SoftwareDriverNarrowBatch = 60'000;

/// The driver keeps each scene of triangles that it has drawn, with a hold on every texture and buffer drawn in it and
/// the memory of its bins, until it takes that scene up again. It takes up the first that is free, so light frames use
/// one scene over and over, and the others keep what the last heavy frame drew in them: a skeleton closed after
/// pictures drawn in batches left 20 to 50 MB of its maps held so, on top of which the next model opened. The painter
/// has two batches in hand at most, and its frames add a scene or two for what they draw into pictures.
constexpr int SoftwareDriverScenes = 8;
/// Letting go of so much at once is worth having the driver empty its scenes.
constexpr std::size_t SoftwareDriverHoldWorthEmptying = 8 << 20;

} // namespace VRK::Gl
