/*
 * Carries one document change to listeners; the document pointer is only borrowed, so destruction
 * leaves it alone.
 */
#include "zyl/app/DocStatusMessage.h"

namespace zyl::app {

DocStatusMessage::DocStatusMessage(bool inClosing, bool inBecomesActive, document::DocumentInterface* inDocument)
    : mDocument(inDocument), mClosing(inClosing), mBecomesActive(inBecomesActive)
{
}

DocStatusMessage::~DocStatusMessage() = default;

} // namespace zyl::app
