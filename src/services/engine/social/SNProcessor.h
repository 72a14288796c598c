#pragma once
// The base of every network processor: each operation the facade routes, with
// a default, the ready flag and the calls held while the processor is not
// ready. The facade calls operations by name (`call`) with an argument list;
// a missing argument reads as undefined, so each operation's defaults apply.

#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

class SNProcessor {
public:
    SNProcessor();
    virtual ~SNProcessor() = default;

    bool permissionsLoaded() const { return permissionsLoaded_; }
    bool ready() const { return ready_; }
    // Writing true runs every held call once, before it returns.
    void setReady(bool value);

    // Keeps a call until the processor is ready; one entry per operation name,
    // the latest arguments winning.
    void addProcessToQueue(const std::string& funcName, const rt::Value& funcParameters = rt::Value::null());
    // The operations held now, in the order first held (tests).
    std::vector<std::string> heldOperations() const;

    // Runs the operation of that name; false for a name no processor has.
    bool call(const std::string& funcName, const rt::Value& args);

    virtual void relogin() {}
    virtual void getUserId() {}
    virtual void disconnect() {}
    virtual void getUserIdHandler(const rt::Value&) {}
    virtual void loadInfo() {}
    virtual void loadFriendsList(bool force = false);
    virtual void loadExternalUsersData(const rt::Value&) {}
    // The viral calls carry the number the facade gave them (`callId`); their
    // answer events carry it back as the data's "callId", so a waiting caller
    // takes only the answer to its own call. 0 is no call.
    virtual void invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens,
                        unsigned callId);
    virtual void onInvite(const rt::Value& e = rt::Value::null(), unsigned callId = 0);
    virtual void feed(const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
                      const rt::Value& externalIDClean, unsigned callId);
    virtual void onFeedSuccess(const rt::Value& e = rt::Value::null(), unsigned callId = 0);
    virtual void onFeedFail(const rt::Value& e = rt::Value::null(), unsigned callId = 0);
    virtual void getAlbumsList() {}
    virtual void uploadPhotoToAlbum(const rt::Value&, const rt::Value&) {}
    virtual void createAlbum(const rt::Value&) {}
    virtual void appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds, const rt::Value& viralObject,
                            const rt::Value& tokens, const rt::Value& actions, unsigned callId);
    virtual void sendAppEvent(const rt::Value&, const rt::Value&, const rt::Value&) {}
    virtual void onAppRequestSuccess(const rt::Value& e = rt::Value::null(), unsigned callId = 0);
    virtual void onAppRequestFail(const rt::Value& e = rt::Value::null(), unsigned callId = 0);
    virtual void publishStory(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&, unsigned) {}
    virtual void onPublishStorySuccess(const rt::Value& e = rt::Value::null(), unsigned callId = 0);
    virtual void onPublishStoryFail(const rt::Value& e = rt::Value::null(), unsigned callId = 0);
    virtual void share(const rt::Value& link);
    virtual void submitScore(const rt::Value&) {}
    virtual bool hasPermission(const std::string& permission) const;
    virtual void requestPermission(const rt::Value& permission);
    virtual std::string getCorrectImageUrl(const rt::Value& image) const;

    // An answer's data with the call's number as "callId" (a copy; none stays none for call 0).
    static rt::Value answerOf(const rt::Value& e, unsigned callId);
    // The number an answer's data carries, 0 for none.
    static unsigned callIdOf(const rt::Value& e);

protected:
    virtual void processRequestsQueue();

    bool permissionsLoaded_ = false;
    std::vector<std::string> grantedPermissions_;

private:
    bool ready_ = false;
    std::vector<std::pair<std::string, rt::Value>> requestsQueue_;
};
