#pragma once
// The editor's routes under /editor: its pages and the JSON routes they call.

#include "editor_context.h"

#include <httplib.h>

namespace vilmora::webplatform::editor {

// Every editor route; `context` must outlive the server.
void installEditorRoutes(httplib::Server& server, EditorContext& context);

void installAuthRoutes(httplib::Server& server, EditorContext& context);
void installGameRoutes(httplib::Server& server, EditorContext& context);
void installMediaRoutes(httplib::Server& server, EditorContext& context);
void installResultRoutes(httplib::Server& server, EditorContext& context);
void installAccountRoutes(httplib::Server& server, EditorContext& context);
void installPageRoutes(httplib::Server& server, EditorContext& context);

// The largest body a request may send: a media upload up to the largest media file (and its
// multipart framing), anything else `otherwise`.
std::size_t bodyLimit(const httplib::Request& req, std::size_t otherwise);
std::size_t largestBody(std::size_t otherwise);

} // namespace vilmora::webplatform::editor
