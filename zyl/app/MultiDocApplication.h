#pragma once

#include "zyl/Export.h"
#include "zyl/app/DocumentApplication.h"

#include <vector>

namespace zyl::app {

// A document application with an ordered list of open documents, one of them current.
// Closing a document makes the next one in the list current (the first after the last).
class ZYL_API MultiDocApplication : public DocumentApplication
{
public:
    using DocumentIterator = std::vector<document::DocumentInterface*>::iterator;
    using DocumentConstIterator = std::vector<document::DocumentInterface*>::const_iterator;

    MultiDocApplication();
    // The documents still open are not deleted: the host closes them first.
    ~MultiDocApplication() override;

protected:
    // Closes every open document in list order, without asking them (CanClose): the host
    // asks first. A document that closing an earlier one has closed already is passed by.
    void CloseAnyOpenDocuments() override;
    // Closes and deletes an open document, then makes the next one in the list current
    // (whether or not the closed one was). Throws the contract error, changing nothing,
    // for a document that is not open.
    void CloseDocument(document::DocumentInterface* inDocument) override;
    // Adds a document at the end of the list, without making it current. Throws the
    // contract error, changing nothing, for a document that is open already.
    virtual void DocumentPushBack(document::DocumentInterface* inDocument);

    // The open documents, in the order they were added.
    DocumentIterator DocumentBegin() { return mDocuments.begin(); }
    DocumentIterator DocumentEnd() { return mDocuments.end(); }
    DocumentConstIterator DocumentBegin() const { return mDocuments.begin(); }
    DocumentConstIterator DocumentEnd() const { return mDocuments.end(); }

private:
    bool IsOpen(const document::DocumentInterface* inDocument) const;

    // Not owned while open.
    std::vector<document::DocumentInterface*> mDocuments;
};

} // namespace zyl::app
