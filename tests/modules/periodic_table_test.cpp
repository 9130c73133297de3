/*
 * Reads small element tables from XML and looks up names and properties by symbol.
 * PeriodicElementsController keeps one table in static state: Init fills it, and the getters
 * answer from whatever was read last. Each test therefore calls Init itself.
 */
#include "modules/periodic/application_view.h"
#include "support/runtime_test.h"

namespace VRK::PeriodicTable {
namespace {

using testing::ElementsAre;

class ElementTable : public Testing::RuntimeTest {};

// Joins each pair as name=value, so that one comparison covers names, values and order.
std::vector<std::string> Lines(const std::vector<Description>& properties) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : properties) lines.push_back(name + "=" + value);
    return lines;
}

TEST_F(ElementTable, KeepsEachElementsPropertiesInTheirOrderWithItsExponentsMarkedUp) {
    // Physical and atomic properties are mixed here but come back as separate lists. Their order
    // is that of the text, unsorted: RelativeAtomicMass stays before AtomicNumber. The Note
    // element is skipped, and [sup] becomes <sup>. The attribute is spelled Propertie in the data
    // and must be matched that way.
    PeriodicElementsController::Init(R"(<PeriodicElements>
        <Element ShortName="Fe" Name="Iron">
          <PhysicalProperties Key="BoilingPoint_C" Propertie="2749.85 °C"/>
          <AtomicProperties Key="RelativeAtomicMass" Propertie="55.845"/>
          <AtomicProperties Key="AtomicNumber" Propertie="26"/>
          <Note Key="Dropped" Propertie="x"/>
          <AtomicProperties Key="ElectronConfiguration" Propertie="[Ar] 3d[sup]6[/sup] 4s[sup]2[/sup]"/>
        </Element>
        <Element ShortName="Og" Name="Oganesson"/>
      </PeriodicElements>)");
    EXPECT_THAT(Lines(PeriodicElementsController::GetAtomicProperties("Fe")),
                ElementsAre("RelativeAtomicMass=55.845", "AtomicNumber=26",
                            "ElectronConfiguration=[Ar] 3d<sup>6</sup> 4s<sup>2</sup>"));
    EXPECT_THAT(Lines(PeriodicElementsController::GetPhysicalProperties("Fe")),
                ElementsAre("BoilingPoint_C=2749.85 °C"));
    EXPECT_EQ(PeriodicElementsController::GetNameElement("Og"), "Oganesson");
    EXPECT_TRUE(PeriodicElementsController::GetPhysicalProperties("Og").empty());
    // A symbol that the table lacks, such as a series' tile.
    EXPECT_TRUE(PeriodicElementsController::GetAtomicProperties("LanthanideSeries").empty());
    EXPECT_EQ(PeriodicElementsController::GetNameElement("LanthanideSeries"), "");

    // A second reading replaces the first.
    PeriodicElementsController::Init(
        "<PeriodicElements><Element ShortName=\"H\" Name=\"Hydrogen\"/></PeriodicElements>");
    EXPECT_EQ(PeriodicElementsController::GetNameElement("Fe"), "");
}

TEST_F(ElementTable, RefusesWhatIsNoElementTable) {
    // In turn: XML that breaks off, a wrong root, an element without its symbol, and a property
    // without its value.
    for (const char* xml :
         {"<PeriodicElements><Element", "<Data/>", "<PeriodicElements><Element Name=\"X\"/></PeriodicElements>",
          "<PeriodicElements><Element ShortName=\"X\"><AtomicProperties Key=\"A\"/></Element></PeriodicElements>"}) {
        EXPECT_THROW(PeriodicElementsController::Init(xml), std::exception) << xml;
    }
}

} // namespace
} // namespace VRK::PeriodicTable
