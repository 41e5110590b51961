#include "app/asset_scheme.hpp"

#include <libsoup/soup.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/gobject_ptr.hpp"
#include "app/navigation_policy.hpp"
#include "assets/asset_handler.hpp"

namespace velmora {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Hands the body to GLib without copying it: a 4 MB picture would otherwise be
// copied once more per request.
GBytes* takeBytes(Bytes body) {
  auto owned = std::make_unique<Bytes>(std::move(body));
  const auto* data = owned->data();
  const auto size = owned->size();
  return g_bytes_new_with_free_func(
      data, size, [](gpointer p) { const std::unique_ptr<Bytes> freed(static_cast<Bytes*>(p)); },
      owned.release());
}

void answerAssetRequest(WebKitURISchemeRequest* request, gpointer userData) {
  const auto& assets = *static_cast<const AssetStore*>(userData);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  AssetResponse answer = handleAssetRequest(assets, uri != nullptr ? uri : "", applicationOrigin);

  const auto length = static_cast<gint64>(answer.body.size());
  GBytes* bytes = takeBytes(std::move(answer.body));
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);

  const GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), length));
  const auto status = static_cast<guint>(answer.status);
  webkit_uri_scheme_response_set_status(response.get(), status, soup_status_get_phrase(status));
  webkit_uri_scheme_response_set_content_type(response.get(), answer.mimeType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void installAssetScheme(WebKitWebContext* context, const AssetStore& assets) {
  const std::string scheme(applicationScheme);
  // The handler only reads the store, which is immutable, so no lock.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerAssetRequest,
                                         const_cast<AssetStore*>(&assets), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace velmora
