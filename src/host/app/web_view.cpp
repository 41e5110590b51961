#include "app/web_view.hpp"

#include "app/asset_scheme.hpp"
#include "app/navigation_policy.hpp"

namespace velmora {

namespace {

// Links elsewhere, pages opening windows and files dropped on the view (which
// navigate to file://) all end here and are refused.
gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                      WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      if (uri != nullptr && isApplicationUri(uri)) return FALSE;
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      // What the view cannot show (a font, say) would otherwise be downloaded.
      if (webkit_response_policy_decision_is_mime_type_supported(
              WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
        return FALSE;
      }
      webkit_policy_decision_ignore(decision);
      return TRUE;
  }
  return FALSE;
}

// Nothing but the theme is written to disk: downloads offered by the context
// menu ("Save Image As") are cancelled.
void cancelDownload(WebKitNetworkSession*, WebKitDownload* download, gpointer) {
  webkit_download_cancel(download);
}

GObjectPtr<WebKitNetworkSession> withDownloadsRefused(WebKitNetworkSession* session) {
  g_signal_connect(session, "download-started", G_CALLBACK(cancelDownload), nullptr);
  return GObjectPtr<WebKitNetworkSession>(session);
}

}  // namespace

GObjectPtr<WebKitWebContext> createApplicationWebContext(const AssetStore& assets) {
  GObjectPtr<WebKitWebContext> context(webkit_web_context_new());
  installAssetScheme(context.get(), assets);
  return context;
}

GObjectPtr<WebKitNetworkSession> createPersistentSession(const std::string& dataDir,
                                                         const std::string& cacheDir) {
  return withDownloadsRefused(webkit_network_session_new(dataDir.c_str(), cacheDir.c_str()));
}

GObjectPtr<WebKitNetworkSession> createEphemeralSession() {
  return withDownloadsRefused(webkit_network_session_new_ephemeral());
}

WebKitWebView* createApplicationWebView(WebKitWebContext* context, WebKitNetworkSession* session,
                                        RenderingPath rendering) {
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "network-session", session, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  if (rendering == RenderingPath::software) {
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  g_signal_connect(view, "decide-policy", G_CALLBACK(decidePolicy), nullptr);
  return view;
}

}  // namespace velmora
