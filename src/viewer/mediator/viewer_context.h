/*
 * Bundles the services, models and settings of the viewer's scene, so that mediators and helpers
 * take one argument instead of a dozen. It has no logic of its own; apart from the container it
 * holds plain references, so what they refer to must outlive it.
 */
#pragma once

#include "content/popups/notifier.h"
#include "content/signin/user_login_model.h"
#include "viewer/mediator/viewer_descriptions.h"
#include "viewer/related/content_3d_model_history.h"
#include "viewer/requests/asset_fetcher.h"
#include "viewer/scene/load_3d_model_container.h"
#include "viewer/scene/viewer_settings.h"

namespace VRK {

/// What every mediator of the viewer's scene, and each of their helpers, works with.
struct ViewerContext {
    // The parameters bear the members' names: in each initialiser the outer name is the member and
    // the inner one the parameter.
    ViewerContext(SignalBus& signals, Services::Notifier& notifier, Models::ContentModel& content,
                  Models::ContentViewModel& view, Models::LocalizationModel& localization,
                  Models::UserLoginModel& login, Models::Content3DModelHistory& history, Services::ViewerTexts& texts,
                  Services::ViewerDescriptions& descriptions, Services::AssetFetcher& fetcher,
                  Camera3DModelSettings& cameraSettings, Ref<Views::Load3DModelContainer> container)
        : signals(signals),
          notifier(notifier),
          content(content),
          view(view),
          localization(localization),
          login(login),
          history(history),
          texts(texts),
          descriptions(descriptions),
          fetcher(fetcher),
          cameraSettings(cameraSettings),
          container(std::move(container)) {}

    // The members marked const can be read but not changed through the context, although the
    // constructor takes them as mutable.
    SignalBus& signals;
    const Services::Notifier& notifier;
    Models::ContentModel& content;
    Models::ContentViewModel& view;
    const Models::LocalizationModel& localization;
    const Models::UserLoginModel& login;
    Models::Content3DModelHistory& history;
    const Services::ViewerTexts& texts;
    Services::ViewerDescriptions& descriptions;
    Services::AssetFetcher& fetcher;
    const Camera3DModelSettings& cameraSettings;
    // The one member held by a Ref of its own. The Ref cannot be pointed at another container
    // later.
    const Ref<Views::Load3DModelContainer> container;
};

} // namespace VRK
