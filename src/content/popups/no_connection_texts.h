#pragma once

#include <string_view>

namespace VRK::Models {

/// What the no-connection popup says. It is built in, because the translations may be what failed to arrive.
struct NoConnectionTexts {
    std::string_view Title;
    std::string_view Message;
    std::string_view Retry;
    std::string_view Exit;

    /// In English for any culture but the two Norwegian ones.
    static constexpr NoConnectionTexts In(std::string_view cultureCode) {
        if (cultureCode == "nb-NO") {
            return {"Ingen forbindelse", "Vi får ikke kontakt med Varnek. Sjekk internettforbindelsen og prøv igjen.",
                    "Prøv igjen", "Avslutt"};
        }
        if (cultureCode == "nn-NO") {
            return {"Ikkje noko samband", "Vi får ikkje kontakt med Varnek. Sjekk internettsambandet og prøv igjen.",
                    "Prøv igjen", "Avslutt"};
        }
        return {"No connection", "We cannot reach Varnek. Check your internet connection and try again.", "Try again",
                "Quit"};
    }
};

} // namespace VRK::Models
