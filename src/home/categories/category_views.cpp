/*
 * Registers the four category tiles and fills their asset counters; a template without counters is
 * left untouched.
 */
#include "home/categories/category_views.h"

#include "platform/scene/component_type.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(GradeItemView);
VRK_REGISTER_COMPONENT(SubjectItemView);
VRK_REGISTER_COMPONENT(TopicItemView);
VRK_REGISTER_COMPONENT(SubtopicItemView);

void CategoryItemView::SetCounts(const Server::TypeCounts& counts) {
    const auto counters = Object().FindChild("Body/Counters");
    if (!counters) return;

    for (const auto& counter : counters->Children()) {
        const int count = counts.Of(counter->Name());
        counter->SetActive(count > 0);
        counter->Get<Label>("Number")->SetText(std::to_string(count));
    }
    // Runs after the loop has set each counter. It asks for a counter's own state, as a hidden bar
    // would make them all inactive in the tree.
    counters->SetActive(std::ranges::any_of(counters->Children(), [](auto& c) { return c->IsActiveSelf(); }));
}

} // namespace VRK::Views
