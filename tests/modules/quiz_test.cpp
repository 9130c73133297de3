/*
 * Checks the quiz from its task list to its scene objects. TaskRun listens to a TaskController,
 * writes each event it hears as a line and holds back the continuation that came with it, so a
 * test decides when a popup closes and can compare the whole course of a run. The model tests
 * build a small scene tree by hand and give it to the controllers through MadeCopy in place of a
 * loaded bundle. The remaining tests check plain functions for colour, scrolling and font size by
 * their numbers.
 */
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_models.h"
#include "modules/quiz/scroll_parts.h"
#include "modules/quiz/task_controller.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace VRK::Quiz {
namespace {

using testing::ElementsAre;

// The sole label equals the model name. Each call makes a new object, so two parts of one name are
// still different pointers, which the test of equal names relies on.
PartRef Part(std::string name) {
    return std::make_shared<ModelPartData>(ModelPartData{.ModelName = name, .LabelName = {name}});
}

/// What a run told, a line per event, with the continuations kept to be run as a state would.
struct TaskRun : Owner {
    // The listeners are owned by this run and capture it, so they write to this object and to no
    // copy of it. They are added before a test calls CallTaskEvent, otherwise the first "ask" line
    // would be missed.
    explicit TaskRun(const PartArray& parts, int attempts) : task(parts, attempts) {
        task.NextTaskEvent.AddListener(this, [this](PartRef part) { heard.push_back("ask " + part->ModelName); });
        task.ProgressWellDoneEvent.AddListener(this, [this](PartRef part, bool isPerfect, TaskController::Next go) {
            heard.push_back(fmt::format("right {}{}", part->ModelName, isPerfect ? " at once" : ""));
            next = go;
        });
        task.ProgressWrongAnswerEvent.AddListener(this, [this](PartRef part, int left, TaskController::Next go) {
            // The part told here is the one that was tapped, not the one that was asked. It is
            // null when the answer was null, hence the word "nothing".
            heard.push_back(fmt::format("wrong {} {} left", part ? part->ModelName : "nothing", left));
            next = go;
        });
        task.ProgressCorrectAnswerEvent.AddListener(this, [this](PartRef part, TaskController::Next go) {
            heard.push_back("reveal " + part->ModelName);
            next = go;
        });
        task.EndGameEvent.AddListener(this, [this](PartArray excellent, PartArray good, PartArray wrong) {
            const auto names = [](const PartArray& parts) {
                std::vector<std::string> all;
                for (const auto& part : parts) all.push_back(part->ModelName);
                return fmt::format("{}", fmt::join(all, ","));
            };
            heard.push_back(fmt::format("end [{}] [{}] [{}]", names(excellent), names(good), names(wrong)));
        });
    }

    /// Answers, and closes the popup that follows.
    void Answer(const PartRef& part) {
        task.ProgressCorrectAnswer(part);
        Close();
    }
    // The continuation is moved out and the member emptied before the call. Running it may fire
    // the next event, which stores a new continuation, and clearing afterwards would lose that
    // one. A continuation must be waiting when this is called.
    void Close() { std::exchange(next, {})(); }
    // The part now asked is at the front of the queue. The reference points into that queue, so a
    // test that needs the part after a further answer copies it.
    const PartRef& Asked() const { return task.TaskQueue().front(); }

    TaskController task;
    TaskController::Next next;
    std::vector<std::string> heard;
};

/// The order is drawn from the runtime's generator.
class QuizTasks : public Testing::RuntimeTest {};

TEST_F(QuizTasks, AnswersAreFiledByTheWrongOnesBeforeThemAndTheEndRepeats) {
    const PartRef a = Part("A"), b = Part("B");
    TaskRun run({a, b}, 2);
    run.task.CallTaskEvent();
    // The order is random, so the expected lines are built from whichever part came first instead
    // of from fixed names.
    const PartRef first = run.Asked(), second = first == a ? b : a;
    const std::string one = first->ModelName, two = second->ModelName;

    // With two attempts, one wrong tap leaves 1, and the right answer after it is told without "at
    // once". The second part then gets two wrong taps, which leave 1 and then 0. Closing that last
    // popup brings the reveal, and the extra Close after it ends the game. So the first part is
    // filed as good and the second as wrong.
    run.Answer(second);
    run.Answer(first);
    run.Answer(first);
    run.Answer(first);
    run.Close();
    EXPECT_THAT(run.heard, ElementsAre("ask " + one, "wrong " + two + " 1 left", "right " + one, "ask " + two,
                                       "wrong " + one + " 1 left", "wrong " + one + " 0 left", "reveal " + two,
                                       fmt::format("end [] [{}] [{}]", one, two)));

    run.heard.clear();
    // An answer after the end only repeats the end event. The lists stay as they were, even though
    // the answer may be a part that was filed already.
    run.task.ProgressCorrectAnswer(a);
    EXPECT_THAT(run.heard, ElementsAre(fmt::format("end [] [{}] [{}]", one, two))) << "and no list changes";
}

TEST_F(QuizTasks, TheAttemptLimitDecidesWhenAPartIsRevealed) {
    struct Case {
        int attempts;
        int wrongBeforeRight;
        std::string filed;
    };
    // A part without a wrong answer is filed in the first list, one answered rightly within the
    // limit in the second, and one that used up its attempts in the third. With a limit of 2, one
    // wrong answer still leaves room for the right one, and two do not. A limit of 0 files the
    // part as a limit of 1 does.
    const Case cases[] = {{0, 1, "end [] [] [A]"}, {1, 1, "end [] [] [A]"}, {2, 1, "end [] [A] []"},
                          {3, 2, "end [] [A] []"}, {2, 2, "end [] [] [A]"}, {3, 0, "end [A] [] []"}};
    for (const Case& each : cases) {
        const PartRef a = Part("A");
        TaskRun run({a}, each.attempts);
        run.task.CallTaskEvent();
        // A null answer counts as wrong without a second part being needed. The check of
        // NumberTasks ends the loop early if the only part is done before all the wrong answers
        // are given.
        for (int i = 0; i < each.wrongBeforeRight && run.task.NumberTasks == 1; ++i) run.Answer(nullptr);
        // A reveal ends the part: the pupil closes it, and no right answer is asked for.
        if (run.heard.back().starts_with("reveal")) {
            run.Close();
        } else {
            run.Answer(a);
        }
        EXPECT_EQ(run.heard.back(), each.filed) << each.attempts << " attempts, " << each.wrongBeforeRight << " wrong";
    }
}

TEST_F(QuizTasks, PartsOfEqualNameStayApartAndKeepTheirOrder) {
    const PartRef first = Part("Lobe"), second = Part("Lobe"), aorta = Part("Aorta");
    const TaskController task({first, second, aorta}, 3);
    // The parts are sorted by name, so Aorta moves to the front, while the two of equal name keep
    // the order in which they were given. The elements are compared as pointers, so swapping the
    // two lobes would fail.
    EXPECT_THAT(task.TaskArray, ElementsAre(aorta, first, second));

    TaskRun run({first, second}, 1);
    run.task.CallTaskEvent();
    // Picks the lobe that was not asked. Its name is equal, so only a comparison by identity can
    // call the answer wrong.
    const PartRef other = run.Asked() == first ? second : first;
    run.task.ProgressCorrectAnswer(other);
    EXPECT_TRUE(run.heard.back().starts_with("wrong")) << "a name alike is not the part";
}

TEST_F(QuizTasks, EveryOrderComesUp) {
    const PartArray parts = {Part("A"), Part("B"), Part("C")};
    std::set<std::string> orders;
    // Three parts have 6 orders. If they are equally likely, the chance that 200 draws miss one is
    // about 6 * (5/6)^200, far below one in a million millions, so a failure means that an order
    // cannot come up.
    for (int i = 0; i < 200; ++i) {
        std::string order;
        for (const auto& part : TaskController::GenerateRandomTasks(parts)) order += part->ModelName;
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST(QuizSilhouettes, AColourTooNearTheBackgroundIsInverted) {
    const Color normal = Constants::Silhouette::Normal.Color;
    EXPECT_FALSE(Module::Core::Model::IsNearBackground(normal, Color::White));
    // The silhouette test below uses this same background, and expects the inverted colour there.
    EXPECT_TRUE(Module::Core::Model::IsNearBackground(normal, Color::FromBytes(25, 140, 50)));
    // A mean distance of exactly 0.4 keeps the colour.
    const Color apart{normal.r + 0.4f, normal.g + 0.4f, normal.b + 0.4f};
    EXPECT_FALSE(Module::Core::Model::IsNearBackground(normal, apart));
}

// An inner button is scrolled to (index + 0.5) / count: 2.5 / 5 is 0.5 and 1.5 / 4 is 0.375. The
// first and the last go to the very ends, 0 and 1, instead of 0.1 and 0.9. A single button counts
// as the first and gives 0.
TEST(QuizNameList, AListScrollsToTheMiddleOfAButtonsSlot) {
    EXPECT_EQ(ContentScrollPartsController::ScrollPositionOf(2, 5), 0.5f);
    EXPECT_EQ(ContentScrollPartsController::ScrollPositionOf(0, 5), 0.0f);
    EXPECT_EQ(ContentScrollPartsController::ScrollPositionOf(4, 5), 1.0f);
    EXPECT_EQ(ContentScrollPartsController::ScrollPositionOf(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(ContentScrollPartsController::ScrollPositionOf(1, 4), 0.375f);
}

/// A copy that is already made.
class MadeCopy final : public Module::Bundle::ICurrentObjectHandler {
public:
    explicit MadeCopy(Ref<SceneObject> root) : _instances{root} {}

    const std::shared_ptr<Bundle>& AssetBundle() const override { return _bundle; }
    const std::vector<Ref<SceneObject>>& Instances() const override { return _instances; }
    Ref<SceneObject> ModelContainer() const override { return _instances.front(); }
    void Instantiate(const Ref<SceneObject>&, std::string_view, std::string_view) override {}
    void Dispose() override {}
    void SetActive(bool) override {}

private:
    std::shared_ptr<Bundle> _bundle;
    std::vector<Ref<SceneObject>> _instances;
};

class QuizModels : public Testing::RuntimeTest {
protected:
    /// A root with a part of one mesh, a part whose meshes are its children, and a part that nobody asks.
    std::shared_ptr<Module::Bundle::ICurrentObjectHandler> Copy() {
        const auto root = SceneObject::Create("Tooth");
        // Every mesh object gets a renderer with a material of its own and a collider on the same
        // triangle. Separate materials let a test see that a change reaches one part and not its
        // neighbour.
        const auto add = [](const Ref<SceneObject>& parent, const std::string& name, Vector3 at) {
            const auto part = SceneObject::Create(name, parent);
            part->SetLocalPosition(at);
            const auto mesh = std::make_shared<Mesh>(Mesh(MeshData{
                .positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}},
                .indices = {0, 2, 1},
            }));
            part->Add<MeshRenderer>()->SetMesh(mesh);
            part->Find<MeshRenderer>()->SetSharedMaterials({std::make_shared<Material>()});
            part->Add<MeshCollider>()->SetMesh(mesh);
            return part;
        };
        add(root, "Enamel", {0, 0, 0});
        // This object has no mesh itself, and its name is the second label of "Blood vessels", not
        // the model name. It is therefore found only if all labels are tried, and its children
        // must lead back to it.
        const auto vessels = SceneObject::Create("Blodårer", root);
        add(vessels, "Artery", {1, 0, 0});
        add(vessels, "Vein", {2, 0, 0});
        add(root, "Jawbone", {3, 0, 0});
        return std::make_shared<MadeCopy>(root);
    }

    // The controllers get a pointer to this member, which outlives them because they are locals of
    // the test body. "Root canal" has no object in the tree, just as the "Jawbone" object has no
    // entry here.
    ModelData _model{
        .ModelName = "Tooth",
        .ModelParts = {
            std::make_shared<ModelPartData>(ModelPartData{.ModelName = "Enamel", .LabelName = {"Enamel", "Emalje"}}),
            std::make_shared<ModelPartData>(
                ModelPartData{.ModelName = "Blood vessels", .LabelName = {"Blood vessels", "Blodårer"}}),
            std::make_shared<ModelPartData>(ModelPartData{.ModelName = "Root canal", .LabelName = {"Root canal"}})}};
};

TEST_F(QuizModels, AskedPartsAreMatchedInEveryLanguageAndTheRestAreOthers) {
    const ModelQuizController quiz(nullptr, &_model, Copy());
    EXPECT_THAT(quiz.GetQuizDataArray(), ElementsAre(_model.ModelParts[0], _model.ModelParts[1]))
        << "a label that no part has is never asked";
    EXPECT_FALSE(quiz.Holds(_model.ModelParts[2]));
    for (const auto& collider : quiz.CurrentObjectHandler().Instances().front()->FindAllInChildren<MeshCollider>())
        EXPECT_FALSE(collider->IsEnabled()) << "the silhouette takes the taps";
}

TEST_F(QuizModels, ATapOnAnyMeshOfAPartNamesThatPart) {
    ModelSilhouetteController silhouette(nullptr, &_model, "Silhouette", Copy());
    const Ref<SceneObject> root = silhouette.ModelTransform;
    // Goes from a mesh up through its parents to the handler. For the vessels, both children have
    // to arrive at the data of the one part they belong to.
    const auto handlerAt = [&](std::string_view path) {
        return root->Child(path)->FindInParents<IModelPartHandlerNew>()->Data();
    };
    EXPECT_EQ(handlerAt("Blodårer/Vein"), _model.ModelParts[1]);
    EXPECT_EQ(handlerAt("Blodårer/Artery"), _model.ModelParts[1]);
    EXPECT_EQ(handlerAt("Jawbone")->ModelName, "<null>");
    EXPECT_NE(handlerAt("Jawbone"), handlerAt("Enamel"));

    // The background is set before the silhouette is shown, and it lies near the normal colour, so
    // InvertColor is expected on the material.
    silhouette.SetBackgroundColor(Color::FromBytes(25, 140, 50));
    silhouette.TryGetValue(_model.ModelParts[0])->SetSilhouette(SilhouetteTypes::Normal);
    const auto& material = root->Child("Enamel")->Find<MeshRenderer>()->OwnMaterials().front();
    EXPECT_EQ(material->GetColor(), Constants::Silhouette::Normal.InvertColor);
    EXPECT_EQ(material->GetInt("_ZTest"), 8);
    // The reset is checked on Enamel, which was shown, and on Jawbone, which has no data, so it
    // has to go through all parts of the tree and not just the asked ones.
    silhouette.AssignSilhouetteTypeOfNone();
    EXPECT_EQ(material->GetFloat("_Inside"), 0) << "every part, the unasked ones too";
    EXPECT_EQ(root->Child("Jawbone")->Find<MeshRenderer>()->OwnMaterials().front()->GetInt("_ZTest"), 4);
}

TEST_F(QuizModels, APartIsLookedAtAgainstItsNormalAndTheSideIsFoundOnce) {
    const ModelQuizController quiz(nullptr, &_model, Copy());
    auto* enamel = quiz.TryGetValue(_model.ModelParts[0]);
    const Vector3 first = enamel->GetDirection();
    EXPECT_NEAR(glm::length(first), 1, 1e-4) << "one triangle: against its normal";
    // The comparison is exact, unlike the length above with its tolerance, so the second call has
    // to give back the very same direction.
    EXPECT_EQ(enamel->GetDirection(), first);
}

class QuizFontSizes : public Testing::RuntimeTest {};

TEST_F(QuizFontSizes, TextsAreDividedPlainOnesToAWholeSizeAndOnlyOneScalerWaitsForTheButtons) {
    struct Case {
        float divisor;
        float plain;
        float rich;
    };
    // 26 / 1.25 is 20.8: rich text keeps it, and plain text is rounded down to 20. A divisor of 0
    // or below leaves the sizes alone, as 1 does.
    for (const Case& each : {Case{1.25f, 20, 20.8f}, Case{1, 26, 26}, Case{0, 26, 26}, Case{-2, 26, 26}}) {
        const auto top = SceneObject::Create("Module");
        const auto plain = SceneObject::Create("Plain", top)->Add<PlainLabel>();
        const auto rich = SceneObject::Create("Rich", top)->Add<Label>();
        plain->SetFontSize(26);
        rich->SetFontSize(26);
        Core::ModuleController::ChangeFontSize(*top, each.divisor, *this);
        // The second call has no texts to change, but it sets up the button scaler anew. It has to
        // replace the first one.
        Core::ModuleController::ChangeFontSize(*SceneObject::Create("Empty"), each.divisor, *this);
        EXPECT_EQ(plain->FontSize(), each.plain) << each.divisor;
        EXPECT_FLOAT_EQ(rich->FontSize(), each.rich) << each.divisor;

        const auto button = SceneObject::Create("Button")->Add<PlainLabel>();
        button->SetFontSize(25);
        Module::Core::ComponentSelectButton::OnInitializeChangeFontSize().Invoke(button);
        // 25 / 1.25 is 20, and two scalers would make it 16. The later cases also show that the
        // scaler of 1.25 is gone, because the button stays at 25.
        EXPECT_EQ(button->FontSize(), each.divisor == 1.25f ? 20 : 25) << "one scaler, not two";
    }
}

} // namespace
} // namespace VRK::Quiz
