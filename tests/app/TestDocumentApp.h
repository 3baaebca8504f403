#pragma once

// A host for the document-application tests: the services are the stand-ins' own, the
// protected operations are opened up, and documents, their attachments and the messages
// write into one log, so that a test reads the order in which things happened.

#include "TestApp.h"

#include "zyl/app/DocumentApplication.h"
#include "zyl/app/MultiDocApplication.h"
#include "zyl/app/SingleDocApplication.h"
#include "zyl/document/DocumentInterface.h"
#include "zyl/uisupport/CommandAttachment.h"

#include <boost/make_shared.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace apptest {

// Answers the command it was made for.
class TestAttachment : public zyl::uisupport::CommandAttachment
{
public:
    TestAttachment(Log& inLog, std::string inName, std::int32_t inCommand)
        : mLog(inLog), mName(std::move(inName)), mCommand(inCommand)
    {
    }

private:
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand != mCommand)
            return false;
        mLog.Add(mName + " command");
        return true;
    }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, ryncore::UTF16String&) override { return false; }

    Log& mLog;
    std::string mName;
    std::int32_t mCommand;
};

// A document named for the log; with a command, it answers that command through its
// attachment.
class TestDocument : public zyl::document::DocumentInterface
{
public:
    TestDocument(Log& inLog, std::string inName, std::int32_t inCommand = 0)
        : mLog(inLog), mName(std::move(inName))
    {
        if (inCommand != 0)
            mAttachment = std::make_unique<TestAttachment>(inLog, mName, inCommand);
    }
    ~TestDocument() override { mLog.Add(mName + " deleted"); }

    const std::string& Name() const { return mName; }
    TestAttachment* Attachment() const { return mAttachment.get(); }
    // Run by Close, after it logged.
    std::function<void()> onClose;

    bool HasAttachment() const override { return mAttachment != nullptr; }
    zyl::uisupport::CommandAttachment* GetCommandAttachment() const override { return mAttachment.get(); }
    void Close() override
    {
        mLog.Add(mName + " Close");
        if (onClose)
            onClose();
    }
    void SaveToFile(const ryncore::filesupport::File&) override {}
    void Save() override {}
    bool CanClose() override
    {
        mLog.Add(mName + " CanClose");
        return true;
    }
    ryncore::UTF16String GetTitle() const override { return ryncore::utility::UTF8to16(mName); }

private:
    bool DoIsFileBacked() const override { return false; }
    bool DoIsDirty() const override { return false; }
    ryncore::filesupport::File DoGetProjectFile() const override { return ryncore::filesupport::File(u""); }

    Log& mLog;
    std::string mName;
    std::unique_ptr<TestAttachment> mAttachment;
};

// Logs every document message as "<name> active", "<name> inactive" or "<name> closing",
// and every change notice of the command handlers as "notice".
class DocStatusLog : public zyl::app::DocStatusListener
{
public:
    explicit DocStatusLog(Log& inLog)
        : mLog(inLog),
          mNotice(boost::make_shared<boost::function<void(zyl::uisupport::CommandHandlerBase*)>>(
              [this](zyl::uisupport::CommandHandlerBase*) { mLog.Add("notice"); }))
    {
        zyl::app::DocumentApplication::GetDocStatusNotifier().AddListener(this);
        zyl::uisupport::CommandHandlerBase::NotifyWhenCurrHandlerChanges(mNotice);
    }
    ~DocStatusLog() override { mNotice->clear(); }

    // Run after each message was logged.
    std::function<void(const zyl::app::DocStatusMessage&)> onMessage;

    void ListenToMessage(const zyl::app::DocStatusMessage inMessage) override
    {
        const auto* document = dynamic_cast<const TestDocument*>(inMessage.GetDocument());
        const std::string name = document != nullptr ? document->Name() : "?";
        if (inMessage.IsClosing())
            mLog.Add(name + (inMessage.BecomesActive() ? " closing+active" : " closing"));
        else
            mLog.Add(name + (inMessage.BecomesActive() ? " active" : " inactive"));
        if (onMessage)
            onMessage(inMessage);
    }

private:
    Log& mLog;
    zyl::uisupport::CurrHandlerChangedCallback mNotice;
};

// The host's answers for a document application of either kind, with the protected
// operations opened up for the tests.
template <class Base>
class DocHost : public Base
{
public:
    Log log;
    int recentFilesChanged = 0;

    using Base::CloseAnyOpenDocuments;
    using Base::CloseDocument;
    using Base::RecentFilesBegin;
    using Base::RecentFilesEnd;
    using Base::RecentFilesInsert;
    using Base::RestoreMRUList;
    using Base::SetDocument;
    using Base::SyncMRUList;

    std::vector<ryncore::UTF16String> RecentFiles() const { return {RecentFilesBegin(), RecentFilesEnd()}; }
    ryncore::proplist::PropList& PrivateSettings() { return this->GetZylPrivateSettings(); }

protected:
    ryncore::config::ErrorManager* InitErrorManager(const zyl::app::AppInitArgs&) override
    {
        return new RecordingErrorManager(log);
    }
    ryncore::config::Localizer* InitLocalizer(const zyl::app::AppInitArgs&) override
    {
        return new ryncore::config::Localizer;
    }
    std::unique_ptr<ryncore::xml::DocParserFactory> InitParserFactory() override
    {
        return std::make_unique<ryncore::xml::DocParserFactory>();
    }
    ryncore::UTF16String GetClientName() const override { return u"DocHost"; }
    ryncore::UTF16String GetClientVersion() const override { return u"1.0"; }
    ryncore::UTF16String GetClientInternalVersion() const override { return u"1.0.0"; }
    ryncore::UTF16String GetCompanyName() const override { return u"Test Company"; }
    ryncore::UTF16String GetClientBuildNumber() const override { return u"1"; }
    // Runs once the main window is made.
    void ApplyDefaultWorkspace() override
    {
        log.Add("ApplyDefaultWorkspace: " + std::to_string(this->RecentFilesSize()) + " recent files");
        Base::ApplyDefaultWorkspace();
    }
    void SetUpWorkspace(rynworkspace::workspace::Workspace*) override {}
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        log.Add("app command " + std::to_string(inCommand));
        return true;
    }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, ryncore::UTF16String&) override { return false; }

private:
    void OnRecentFilesChanged() override { ++recentFilesChanged; }
};

using SingleDocHost = DocHost<zyl::app::SingleDocApplication>;

class MultiDocHost : public DocHost<zyl::app::MultiDocApplication>
{
public:
    using zyl::app::MultiDocApplication::DocumentPushBack;

    std::vector<zyl::document::DocumentInterface*> Documents() const { return {DocumentBegin(), DocumentEnd()}; }
};

} // namespace apptest
