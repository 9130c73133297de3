#pragma once

#include "content/fwd.h"
#include "core/settings/service_settings.h"
#include "platform/net/http_client.h"
#include "platform/render/texture.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"

namespace VRK::Astronomic {

/// The map panel: a picture of the map around the observer, and the look-up of the observer's place by an address.
/// With the device's position it shows that and its address; with an address it looks that up and shows the map around
/// it. A request that fails says why on the panel.
class WebMap final : public Component {
public:
    enum class URLdata { Map = 0, Location = 1, Address = 2 };

    void Inject(HttpClient& http, const MapSettings& settings, Models::LocalizationModel& localization);

    // Set in the scene.
    Ref<Image> mapImage;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> searchBar;
    Ref<Label> textAddress;
    Ref<Label> textLocation;
    /// Why the last request brought nothing.
    Ref<Label> textProblem;
    /// The choice of the device's position or an address.
    Ref<Dropdown> locationFrom;

    int zoomLevel = 17;
    std::string inputAddress;
    int mapImageWidth = 0, mapImageHeight = 0;
    int mapwidth = 0, mapheight = 0;
    float scaleFactor = 1;
    std::string col = "0xCACAFF";
    int timeOut = 10;
    std::shared_ptr<Texture> mapTexture;

    void SetInputAddress(std::string input) { inputAddress = std::move(input); }
    void LoadMap();
    void GetAddressFromLocation(float fLat, float fLong);
    void GetMapByLocation(float latitude, float longitude, int zoom);
    void GetLocationByAddress();

    /// The addresses of the requests; numbers are written alike in every locale.
    std::string AddressRequest(float latitude, float longitude) const;
    std::string MapRequest(float latitude, float longitude, int zoom);
    std::string LocationRequest() const;
    /// The picture's size for the map image's: the longer side 640, in the image's proportions.
    void SizeFor(Vector2 imageSize);
    /// Up to 7 significant digits, with a point whatever the device's culture.
    static std::string Number(double value);

    void SetMapTexture(const Bytes& reply);
    void LatLongFromAddress(const std::string& geoInfo);
    void AddressFromLatLong(const std::string& geoInfo);

protected:
    void OnCreated() override;

private:
    Routine GetDataFromURL(URLdata dataType, std::string URL);
    void Fail(std::string_view title, std::string_view message);
    std::string Text(std::string_view key) const;
    /// The language of the application, as a map service takes it ("nn"), so that it names countries in it.
    std::string LanguageParameter() const;
    /// A latitude and a longitude, written as the application's language writes numbers.
    std::string Coordinates(float latitude, float longitude) const;

    HttpClient* _http = nullptr;
    const MapSettings* _settings = nullptr;
    Models::LocalizationModel* _localization = nullptr;

    VRK_COMPONENT(WebMap, Component, mapImage, loadingPanel, searchBar, textAddress, textLocation, textProblem,
                  locationFrom, zoomLevel, timeOut, SetInputAddress, LoadMap)
};

} // namespace VRK::Astronomic
