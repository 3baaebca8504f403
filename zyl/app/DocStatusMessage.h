#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Broadcaster.h"

namespace zyl::document { class DocumentInterface; }

namespace zyl::app {

// Broadcast by the document application whenever a document stops or starts being the
// current one, and when one is being closed.
class ZYL_API DocStatusMessage
{
public:
    DocStatusMessage(bool inClosing, bool inBecomesActive, document::DocumentInterface* inDocument);
    DocStatusMessage(const DocStatusMessage&) = default;
    DocStatusMessage& operator=(const DocStatusMessage&) = default;
    virtual ~DocStatusMessage();

    // The document is being closed (and then deleted).
    bool IsClosing() const { return mClosing; }
    // The document becomes the current one; false with IsClosing false: it stops being it.
    bool BecomesActive() const { return mBecomesActive; }
    document::DocumentInterface* GetDocument() const { return mDocument; }

private:
    document::DocumentInterface* mDocument;
    bool mClosing;
    bool mBecomesActive;
};

using DocStatusBroadcaster = messaging::Broadcaster<const DocStatusMessage>;
using DocStatusListener = messaging::Listener<const DocStatusMessage>;

} // namespace zyl::app
