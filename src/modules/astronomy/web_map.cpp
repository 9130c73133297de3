/*
 * Asks web services for a map picture and for addresses, and shows the replies on the panel.
 * LoadMap is the entry: with the device's position it sends an address request and a picture
 * request side by side, while with a typed address it first looks up the place, and that reply
 * starts the picture request. The requests run through GetDataFromURL, which waits, checks the
 * outcome and passes the body to the handler named by its URLdata. Places and addresses found are
 * kept in the DataKeeper. Inject must come before any request, since the client and the settings
 * are used unchecked.
 */
#include "modules/astronomy/web_map.h"

#include "content/localization/localization_model.h"
#include "core/diagnostics/debug.h"
#include "modules/astronomy/data_keeper.h"
#include "modules/astronomy/game_controller.h"
#include "modules/astronomy/screen.h"
#include "modules/framework/texts/module_texts.h"
#include "platform/net/url.h"
#include "platform/render/picture.h"
#include "platform/scene/component_type.h"
#include "platform/scene/task.h"
#include "platform/serial/json.h"
#include "platform/ui/rect_transform.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(WebMap, "Astronomy.WebMap");

namespace {

constexpr int LongerSide = 640;
/// What the platform hands back for a reply that is not a picture.
constexpr int PlaceholderSide = 8;

} // namespace

std::string WebMap::Number(double value) {
    // fmt ignores the locale unless told otherwise, so the decimal mark is a point. With seven
    // significant digits 48.8583736 is written 48.85837.
    return fmt::format("{:.7g}", value);
}

void WebMap::Inject(HttpClient& http, const MapSettings& settings, Models::LocalizationModel& localization) {
    // These are plain pointers to objects owned elsewhere, which must outlive the map.
    _http = &http;
    _settings = &settings;
    _localization = &localization;
}

void WebMap::OnCreated() {
    if (!locationFrom) return;
    // The order of the options matters: the index of the chosen one is what ValueChanged passes on
    // to the screen.
    locationFrom->SetOptions({Text("Astronomy.FromDevice"), Text("Astronomy.FromAddress")});
    locationFrom->ValueChanged.Add(this, [this](int index) {
        // The choice goes to the screen before LoadMap runs, because LoadMap takes the source of
        // the position from the DataKeeper and not from the index.
        if (const auto screen = UIController::Instance()) screen->DropDownSelectLocationFrom(index);
        LoadMap();
    });
}

std::string WebMap::Text(std::string_view key) const {
    return _localization ? _localization->GetCurrentSystemTranslations(key) : std::string(key);
}

std::string WebMap::LanguageParameter() const {
    const std::string culture = _localization ? _localization->CurrentLanguageCultureCode() : "en-US";
    // Cuts the culture at its first hyphen: "en-US" gives "en". Without a hyphen find returns npos
    // and substr keeps the whole text.
    return "&language=" + PercentEncode(culture.substr(0, culture.find('-')));
}

std::string WebMap::Coordinates(float latitude, float longitude) const {
    const auto language = Module::Texts::LanguageOf(_localization ? _localization->CurrentLanguageCultureCode() : "");
    return Module::Texts::WithDecimalMark(language, fmt::format("{}", latitude)) + " " +
           Module::Texts::WithDecimalMark(language, fmt::format("{}", longitude));
}

void WebMap::LoadMap() {
    // Traces of the previous request are cleared first; each branch below then puts up what it
    // needs.
    if (loadingPanel) loadingPanel->SetActive(false);
    if (textProblem) textProblem->Object().SetActive(false);
    const auto keeper = DataKeeper::Instance();
    if (keeper->useLocationFrom == LocationFrom::Address) {
        if (searchBar) searchBar->SetActive(true);
        // With nothing typed yet, the search bar is left open and no request is sent.
        if (inputAddress.empty()) return;
        if (loadingPanel) loadingPanel->SetActive(true);
        GetLocationByAddress();
        return;
    }
    if (searchBar) searchBar->SetActive(false);
    // The position is refreshed before the two requests below read it from the DataKeeper.
    if (const auto game = GameController::Instance()) game->UpdateGPS();
    GetAddressFromLocation(keeper->lastLatitude, keeper->lastLongitude);
    // Independent of the address request above: either reply may come first, and a missing address
    // does not hold up the picture.
    GetMapByLocation(keeper->lastLatitude, keeper->lastLongitude, zoomLevel);
}

std::string WebMap::AddressRequest(float latitude, float longitude) const {
    return _settings->GeocodeUrl + "?latlng=" + Number(latitude) + "," + Number(longitude) + LanguageParameter() +
           "&key=" + PercentEncode(_settings->Key);
}

void WebMap::GetAddressFromLocation(float fLat, float fLong) {
    // The text is passed by value, so the routine keeps its own copy after this method has
    // returned.
    StartRoutine(this, GetDataFromURL(URLdata::Address, AddressRequest(fLat, fLong)));
}

void WebMap::SizeFor(Vector2 imageSize) {
    mapImageWidth = static_cast<int>(imageSize.x);
    mapImageHeight = static_cast<int>(imageSize.y);
    const double scale =
        static_cast<double>(mapImageHeight < mapImageWidth ? mapImageWidth : mapImageHeight) / LongerSide;
    // An image with no size yet asks for the largest square.
    if (scale <= 0) {
        mapwidth = mapheight = LongerSide;
        scaleFactor = 1;
        return;
    }
    // Both sides are divided by the same factor. An image of 1280 by 960 has a scale of 2 and asks
    // for 640 by 480; one of 1000 by 333 has 1.5625 and asks for 640 by 213, the fraction being
    // dropped.
    mapheight = static_cast<int>(mapImageHeight / scale);
    mapwidth = static_cast<int>(mapImageWidth / scale);
    scaleFactor = static_cast<float>(scale);
}

std::string WebMap::MapRequest(float latitude, float longitude, int zoom) {
    // The panel may have opened in this frame, before the layout gave the picture its size.
    const Ref<RectTransform> rect = mapImage ? mapImage->Object().Get<RectTransform>() : nullptr;
    if (rect) rect->LayOutNow();
    // Without a map image the size is zero, which SizeFor turns into the full square, so the
    // request still has valid sides. It must run before the text below is built from mapwidth and
    // mapheight.
    SizeFor(rect ? rect->Size() : Vector2(0));
    const std::string at = Number(latitude) + "," + Number(longitude);
    // One marker, at the place.
    return _settings->PictureUrl + "?center=" + at + "&zoom=" + std::to_string(zoom) +
           "&scale=2&size=" + std::to_string(mapwidth) + "x" + std::to_string(mapheight) +
           "&maptype=roadmap&format=png&visual_refresh=true&markers=size:mid%7Ccolor:" + col + "%7C" + at +
           "&sensor=false&key=" + PercentEncode(_settings->Key);
}

void WebMap::GetMapByLocation(float latitude, float longitude, int zoom) {
    // Needed here too: after an address look-up LatLongFromAddress has just hidden the panel, and
    // the picture is still to come.
    if (loadingPanel) loadingPanel->SetActive(true);
    StartRoutine(this, GetDataFromURL(URLdata::Map, MapRequest(latitude, longitude, zoom)));
}

std::string WebMap::LocationRequest() const {
    // What the user typed may hold spaces or an ampersand, which would break the query unless
    // encoded.
    return _settings->GeocodeUrl + "?address=" + PercentEncode(inputAddress) + LanguageParameter() +
           "&key=" + PercentEncode(_settings->Key);
}

void WebMap::GetLocationByAddress() {
    StartRoutine(this, GetDataFromURL(URLdata::Location, LocationRequest()));
}

void WebMap::Fail(std::string_view title, std::string_view message) {
    // Title and message go to the log, while the panel shows one general translated text. Callers
    // must therefore keep the request's address out of the message, because it carries the key.
    Module::Debug::Log(fmt::format("{}|{}", title, message));
    // The panel does not go on waiting for what will not come.
    if (loadingPanel) loadingPanel->SetActive(false);
    if (textProblem) {
        textProblem->SetText(Text("Astronomy.MapFailed"));
        textProblem->Object().SetActive(true);
    }
}

Routine WebMap::GetDataFromURL(URLdata dataType, std::string URL) {
    const auto request = _http->Create(HttpMethod::Get, Url(std::move(URL)));
    // Shared with the request, which may finish after this routine has given up on it or been stopped with the map.
    const auto isDone = std::make_shared<bool>(false);
    request->OnFinished = {this, [isDone](HttpRequest&) { *isDone = true; }};
    request->Send();
    // Looks once a second, so a reply may be noticed up to a second after it came. With timeOut at
    // 10 the routine gives up after ten waits.
    for (int waits = 0; waits < timeOut && !*isDone; ++waits) co_await RealSeconds{1};
    // The loop ends on a reply or on the last wait, so the flag is asked again to tell the two
    // apart.
    if (!*isDone) {
        // The address holds the key, and is never logged.
        Fail("Connection timeout", fmt::format("Connection timed out after {} seconds.\n\nPlease check your internet "
                                               "connection and/or increase the timeout interval.",
                                               timeOut));
        request->Abort();
        co_return;
    }
    // A refusal by the server still has a response with a status and a reason; without any
    // response the request's own error text is used.
    if (!request->IsSuccess()) {
        Fail("Unknown error", request->Response()
                                  ? fmt::format("{} {}", request->Response()->status, request->Response()->reason)
                                  : request->ErrorMessage());
        co_return;
    }
    co_await NextFrame{};
    // The body is moved out and not copied, so the response must not be read for it afterwards.
    Bytes body = std::move(request->Response()->body);
    switch (dataType) {
        case URLdata::Map: SetMapTexture(body); break;
        case URLdata::Location: LatLongFromAddress(body); break;
        case URLdata::Address: AddressFromLatLong(body); break;
    }
}

void WebMap::SetMapTexture(const Bytes& reply) {
    // Decoding runs in the background and may outlast the caller's buffer, so the reply is
    // captured by copy. The second function handles the result and touches the panel.
    RunInBackground(
        this, [reply] { return Picture::Decode(reply); },
        [this](Outcome<Picture>& outcome) {
            if (loadingPanel) loadingPanel->SetActive(false);
            std::optional<Picture> picture;
            if (outcome) picture.emplace(outcome.Take());
            // A failed decode and a picture 8 pixels wide or high are both treated as no map. The
            // return leaves mapTexture and the image as they were.
            if (!picture || picture->Width() == PlaceholderSide || picture->Height() == PlaceholderSide) {
                Fail("No valid map",
                     "The ressource is no valid picture map!\n\nMap picture cannot be loaded.\n\n"
                     "Please check for typo error in the url.");
                return;
            }
            mapTexture = std::make_shared<Texture>(std::move(*picture));
            if (mapImage) {
                mapImage->SetTexture(mapTexture);
                mapImage->SetColor(Color::White);
            }
        });
}

void WebMap::LatLongFromAddress(const std::string& geoInfo) {
    const auto keeper = DataKeeper::Instance();
    // The wait for the address is over whatever the reply holds; when a place is found,
    // GetMapByLocation shows the panel again.
    if (loadingPanel) loadingPanel->SetActive(false);
    try {
        const Value reply = ParseJson(geoInfo);
        if (reply["status"].AsText() == "OK") {
            const Value& first = reply["results"].Items().at(0);
            keeper->addressLatitude = static_cast<float>(first["geometry"]["location"]["lat"].AsNumber());
            keeper->addressLongitude = static_cast<float>(first["geometry"]["location"]["lng"].AsNumber());
            keeper->mapAddress = first["formatted_address"].AsText();
            if (const auto game = GameController::Instance()) {
                game->AddressFound({keeper->addressLatitude, keeper->addressLongitude});
            }
            GetMapByLocation(keeper->addressLatitude, keeper->addressLongitude, zoomLevel);
        } else {
            // The service answered but did not report success, so this is told as an address not
            // found and not through Fail. The coordinates of the last address found are left
            // alone.
            keeper->mapAddress = DataKeeper::NoAddress;
            if (textProblem) {
                textProblem->SetText(Text("Astronomy.AddressNotFound"));
                textProblem->Object().SetActive(true);
            }
        }
    } catch (const std::exception& fault) {
        keeper->mapAddress = DataKeeper::NoAddress;
        Fail("Unknown error", fault.what());
    }
    // Stands after the try so that the labels are brought up to date on success, on a refusal and
    // on an unreadable reply alike.
    if (textAddress) textAddress->SetText(keeper->mapAddress);
    if (textLocation) textLocation->SetText(Coordinates(keeper->addressLatitude, keeper->addressLongitude));
}

void WebMap::AddressFromLatLong(const std::string& geoInfo) {
    const auto keeper = DataKeeper::Instance();
    try {
        const Value reply = ParseJson(geoInfo);
        keeper->gpsAddress = reply["status"].AsText() == "OK"
                                 ? reply["results"].Items().at(0)["formatted_address"].AsText()
                                 : DataKeeper::NoAddress;
    } catch (const std::exception&) {
        // A missing address is not reported as a failure: the position is known from the device,
        // and the label shows the NoAddress text beside its coordinates.
        keeper->gpsAddress = DataKeeper::NoAddress;
    }
    if (textAddress) textAddress->SetText(keeper->gpsAddress);
    if (textLocation) textLocation->SetText(Coordinates(keeper->lastLatitude, keeper->lastLongitude));
}

} // namespace VRK::Astronomic
