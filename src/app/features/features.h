/*
 * Declares the install functions, each of which adds one feature's bindings and signals to the
 * GameInstaller it is given. The empty namespaces make the using directives valid even when no
 * included header has opened them. Those directives reach every file that includes this header, so
 * a class name found in two of the namespaces becomes ambiguous inside VRK::Core.
 */
#pragma once

#include "app/game_installer.h"

namespace VRK {
namespace Commands {}
namespace Models {}
namespace Services {}
namespace Views {}
} // namespace VRK

namespace VRK::Core {

// The tables name classes of every kind, and read best without their namespaces.
using namespace Commands;
using namespace Models;
using namespace Services;
using namespace Views;

// Adding a feature takes a declaration here, a definition and a call.
void InstallServices(GameInstaller& app);
void InstallLanguages(GameInstaller& app);
void InstallCatalogue(GameInstaller& app);
void InstallSearch(GameInstaller& app);
void InstallDownloads(GameInstaller& app);
void InstallModuleLaunch(GameInstaller& app);
void InstallDescriptions(GameInstaller& app);
void InstallAccessibility(GameInstaller& app);
void InstallUserContent(GameInstaller& app);
void InstallHome(GameInstaller& app);
void InstallFeedback(GameInstaller& app);
void InstallTools(GameInstaller& app);
void InstallScreens(GameInstaller& app);
void InstallPopups(GameInstaller& app);
void InstallConnection(GameInstaller& app);
void InstallNotes(GameInstaller& app);
void InstallSignIn(GameInstaller& app);
void InstallBrowsing(GameInstaller& app);
void InstallAssets(GameInstaller& app);
void InstallActivities(GameInstaller& app);
void InstallManagers(GameInstaller& app);

} // namespace VRK::Core
