#pragma once

#include <string_view>

namespace VRK::Models {

/// Why a step of the start-up came to nothing: nothing could be reached, the server's answer did not come through
/// although the internet could be reached, or the server answered with what could not be used.
enum class ConnectionProblem { NoConnection, NoAnswer, UnusableAnswer };

/// What the no-connection popup says. It is built in, because the translations may be what failed to arrive.
struct NoConnectionTexts {
    std::string_view Title;
    std::string_view Message;
    std::string_view Retry;
    std::string_view Exit;

    /// In English for any culture but the two Norwegian ones.
    static constexpr NoConnectionTexts In(std::string_view cultureCode,
                                          ConnectionProblem problem = ConnectionProblem::NoConnection) {
        using enum ConnectionProblem;
        if (cultureCode == "nb-NO") {
            switch (problem) {
                case NoAnswer:
                    return {"Ikke noe svar", "Vi nådde Varnek, men svaret kom ikke fram. Prøv igjen.", "Prøv igjen",
                            "Avslutt"};
                case UnusableAnswer:
                    return {"Noe gikk galt", "Varnek svarte, men svaret kunne ikke brukes. Prøv igjen om litt.",
                            "Prøv igjen", "Avslutt"};
                case NoConnection: break;
            }
            return {"Ingen forbindelse", "Vi får ikke kontakt med Varnek. Sjekk internettforbindelsen og prøv igjen.",
                    "Prøv igjen", "Avslutt"};
        }
        if (cultureCode == "nn-NO") {
            switch (problem) {
                case NoAnswer:
                    return {"Ikkje noko svar", "Vi nådde Varnek, men svaret kom ikkje fram. Prøv igjen.", "Prøv igjen",
                            "Avslutt"};
                case UnusableAnswer:
                    return {"Noko gjekk gale", "Varnek svarte, men svaret kunne ikkje brukast. Prøv igjen om litt.",
                            "Prøv igjen", "Avslutt"};
                case NoConnection: break;
            }
            return {"Ikkje noko samband", "Vi får ikkje kontakt med Varnek. Sjekk internettsambandet og prøv igjen.",
                    "Prøv igjen", "Avslutt"};
        }
        switch (problem) {
            case NoAnswer:
                return {"No answer", "Varnek could be reached, but its answer did not come through. Please try again.",
                        "Try again", "Quit"};
            case UnusableAnswer:
                return {"Something went wrong",
                        "Varnek answered, but its answer could not be used. Please try again in a moment.", "Try again",
                        "Quit"};
            case NoConnection: break;
        }
        return {"No connection", "We cannot reach Varnek. Check your internet connection and try again.", "Try again",
                "Quit"};
    }
};

} // namespace VRK::Models
