// A small host program: it exercises the framework's value types and messaging and says
// what happened at each step.

#include "zyl/messaging/Broadcaster.h"

#include "ryncore/geom/GeomConversions.h"
#include "ryncore/utility/Flags.h"
#include "ryncore/utility/RefCountedObject.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdio>
#include <string>

namespace {

using ryncore::geom::FloatRect;
using ryncore::geom::IntRect;

struct VolumeChanged
{
    int level;
};

class Meter : public zyl::messaging::Listener<VolumeChanged const&>
{
public:
    explicit Meter(const char* inName) : mName(inName) {}

    void ListenToMessage(VolumeChanged const& inMessage) override
    {
        std::printf("  %s shows volume %d\n", mName, inMessage.level);
    }

private:
    const char* mName;
};

class Clip : public ryncore::utility::RefCountedObject
{
public:
    ~Clip() override { std::printf("  clip released\n"); }
};

void ShowRect(const char* inLabel, const IntRect& inRect)
{
    std::printf("  %s: (%d, %d, %d, %d)\n", inLabel, inRect.x, inRect.y, inRect.width, inRect.height);
}

} // namespace

int main()
{
    std::printf("broadcast to two meters:\n");
    zyl::messaging::Broadcaster<VolumeChanged const&> volume;
    Meter left("left meter");
    {
        Meter right("right meter");
        volume.AddListener(&left);
        volume.AddListener(&right);
        volume.Broadcast(VolumeChanged{7});
    }
    std::printf("the right meter is gone; broadcast again:\n");
    volume.Broadcast(VolumeChanged{3});

    std::printf("a damaged area in view coordinates, made whole pixels:\n");
    const FloatRect damaged(0.2f, 0.2f, 1.6f, 1.6f);
    ShowRect("enclosing", ryncore::geom::ToIntegerRect(damaged, 0));
    ShowRect("inside", ryncore::geom::ToIntegerRect(damaged, 1));
    ShowRect("nearest", ryncore::geom::ToIntegerRect(damaged, 2));

    std::printf("modifiers of a shortcut:\n");
    ryncore::utility::Flags<unsigned char> modifiers(0x06);
    std::printf("  shift %s, command %s, alt %s\n", modifiers.IsSet(0x02) ? "down" : "up",
        modifiers.IsSet(0x04) ? "down" : "up", modifiers.IsSet(0x10) ? "down" : "up");

    std::printf("a shared clip held twice:\n");
    boost::intrusive_ptr<Clip> first(new Clip);
    boost::intrusive_ptr<Clip> second = first;
    first.reset();
    std::printf("  first holder let go\n");
    second.reset();
    std::printf("done\n");
    return 0;
}
