#pragma once

/// The translation keys of what the user is told when something could not be done.
namespace VRK::inline Constants::FailureKeys {

inline constexpr char SignIn[] = "Failure.SignIn";
/// The server no longer knows the user's sign-in.
inline constexpr char SignInEnded[] = "Failure.SignInEnded";
inline constexpr char Catalogue[] = "Failure.Catalogue";
inline constexpr char Terms[] = "Failure.Terms";
inline constexpr char Speech[] = "Failure.Speech";
inline constexpr char Search[] = "Failure.Search";
inline constexpr char AssetDetails[] = "Failure.AssetDetails";
inline constexpr char Description[] = "Failure.Description";
inline constexpr char Download[] = "Failure.Download";
inline constexpr char Feedback[] = "Failure.Feedback";
inline constexpr char Favourite[] = "Failure.Favourite";
inline constexpr char DeleteUserContent[] = "Failure.DeleteUserContent";
inline constexpr char EmptyActivity[] = "Failure.EmptyActivity";
inline constexpr char Module[] = "Failure.Module";
inline constexpr char Model[] = "Failure.Model";
/// A model whose file asks for more than can be shown, or for what is not read: trying again cannot help.
inline constexpr char UnshowableModel[] = "Failure.UnshowableModel";
inline constexpr char EmptyModel[] = "Failure.EmptyModel";
/// A model of a game lacks what the game needs of it: its name or its places.
inline constexpr char UnreadyModel[] = "Failure.UnreadyModel";
inline constexpr char UserContent[] = "Failure.UserContent";
inline constexpr char Picture[] = "Failure.Picture";
inline constexpr char Recording[] = "Failure.Recording";
inline constexpr char SaveCapture[] = "Failure.SaveCapture";
inline constexpr char Upload[] = "Failure.Upload";
inline constexpr char Camera[] = "Failure.Camera";
inline constexpr char Recognition[] = "Failure.Recognition";
/// No browser shows a page that the user asked for.
inline constexpr char Page[] = "Failure.Page";

} // namespace VRK::inline Constants::FailureKeys
