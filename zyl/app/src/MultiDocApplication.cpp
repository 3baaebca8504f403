#include "zyl/app/MultiDocApplication.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>

namespace zyl::app {

namespace {

// Where the contract reports say the checks stand.
constexpr const char* kSourcePath = "..\\..\\app\\src\\MultiDocApplication";

} // namespace

MultiDocApplication::MultiDocApplication() = default;

MultiDocApplication::~MultiDocApplication() = default;

void MultiDocApplication::CloseAnyOpenDocuments()
{
    const std::vector<document::DocumentInterface*> documents = mDocuments;
    for (document::DocumentInterface* document : documents)
    {
        if (IsOpen(document))
            CloseDocument(document);
    }
}

void MultiDocApplication::CloseDocument(document::DocumentInterface* inDocument)
{
    const auto docIter = std::find(mDocuments.begin(), mDocuments.end(), inDocument);
    if (docIter == mDocuments.end())
        ryncore::debug::ContractFailure("docIter != mDocuments.end()", kSourcePath, 67);
    document::DocumentInterface* newActiveDocument = nullptr;
    if (mDocuments.size() > 1)
        newActiveDocument = docIter + 1 != mDocuments.end() ? *(docIter + 1) : mDocuments.front();
    if (newActiveDocument == inDocument)
        ryncore::debug::ContractFailure("newActiveDocument != inDocument", kSourcePath, 76);
    mDocuments.erase(docIter);
    DocumentApplication::CloseDocument(inDocument);
    if (newActiveDocument != nullptr)
        SetDocument(newActiveDocument);
}

void MultiDocApplication::DocumentPushBack(document::DocumentInterface* inDocument)
{
    if (IsOpen(inDocument))
        ryncore::debug::ContractFailure(
            "find(mDocuments.begin(), mDocuments.end(), inDocument) == mDocuments.end()", kSourcePath, 131);
    mDocuments.push_back(inDocument);
}

bool MultiDocApplication::IsOpen(const document::DocumentInterface* inDocument) const
{
    return std::find(mDocuments.begin(), mDocuments.end(), inDocument) != mDocuments.end();
}

} // namespace zyl::app
