#pragma once
// The base of every dialog, panel and screen layer, on either display tree.
// One instance per class, made by getInstance (a product variant registered
// in the framework's class library as the class's qualified name + the
// product suffix takes its base's place); the short name INSTANCE_NAME keys
// the placement row. The derived bases make the scene element (`dialog`) and
// the look (`MC`); this base scales and centres the look by the placement
// record (alignMC), raises the show and hide events and runs named actions.
//
// Qualified names are the package path with dots, "::" and the class name;
// each concrete class passes its own to the constructor, so the short name is
// known before the derived bases read the placement table.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/display/UIContainerData.h"
#include "engine/display/UIParameters.h"
#include "engine/display/scene/SceneElement.h"
#include "engine/display/scene/SceneElementGpu.h"
#include "engine/events/EventDispatcher.h"
#include "framework/LibraryClasses.h"
#include "rt/scene/DisplayObject.h"
#include "rt/vector/DisplayObject.h"

class UIContainer : public std::enable_shared_from_this<UIContainer> {
public:
    using Ptr = std::shared_ptr<UIContainer>;
    using Maker = std::function<Ptr()>;
    using Action = std::function<void(const rt::Value& event)>;

    // The look: the root object of a dialog on one of the two trees.
    struct Look {
        rt::DisplayObjectPtr gpu;
        rt::vector::DisplayObjectPtr list;
        explicit operator bool() const { return gpu || list; }
        void clear() { gpu.reset(), list.reset(); }
    };

    static constexpr const char* SOUND_SHOW = "sound_show";
    static constexpr const char* SOUND_HIDE = "sound_hide";
    static constexpr const char* SOUND_OVER = "sound_over";
    static constexpr const char* SOUND_CLICK = "sound_click";
    static inline double dialogsVerticalOffset = 0;
    static inline double dialogsHorisontalOffset = 0;

    // Throws std::logic_error unless made by getInstance (flag true).
    UIContainer(bool flag, std::string qualifiedName);
    virtual ~UIContainer();
    UIContainer(const UIContainer&) = delete;
    UIContainer& operator=(const UIContainer&) = delete;

    // The one instance of the class named, or of its product variant, in the map given.
    static Ptr getInstance(const std::string& qualifiedName, const Maker& make,
                           std::map<std::string, Ptr>& map = instances());
    // The instance in the shared map; the layout dialogs keep their own (UIContainerSB).
    template <class T>
    static std::shared_ptr<T> getInstance() {
        return getInstanceIn<T>(instances());
    }
    // Defines a class in the program's class list with a maker getInstance can use.
    template <class T>
    static LibraryClassPtr defineClass() {
        return LibraryClass::define(T::QUALIFIED_NAME, &make<T>);
    }
    // The maker a class joins the class list with, from its own file:
    // `static const LibraryClass::Join joinClass{T::QUALIFIED_NAME, &UIContainer::make<T>};`
    template <class T>
    static std::shared_ptr<void> make() {
        return std::static_pointer_cast<void>(newInstance<T>());
    }
    // The map shared by the vector and the GPU dialogs.
    static std::map<std::string, Ptr>& instances();
    // A map of dialogs by name that the event bus outlives (a dialog leaves
    // the bus when it goes): making one makes the bus first.
    struct Registry {
        Registry();
        std::map<std::string, Ptr> map;
    };
    // The short name of a qualified name: after "::", the product suffix cut.
    static std::string instanceNameOf(const std::string& qualifiedName);
    // The name with a trailing product suffix ("Tandrimo") cut.
    static std::string withoutProductSuffix(const std::string& name);

    // Class names tried for a skinned symbol, in order; the first the library holds.
    static std::vector<std::string> skinnedClassNames(const std::string& className, const std::string& skin = "");
    static LibraryClassPtr getSkinnedClassReference(const std::string& className, const std::string& skin = "",
                                                    const std::string& exceptionHeader = "");
    static std::string sizeSuffix();
    // Registers a class in the framework's class library, or drops one by name.
    static void registerClass(const LibraryClassPtr& cls);
    static void dropClass(const std::string& name);

    const std::string& qualifiedClassName() const { return qualifiedName_; }
    const std::string INSTANCE_NAME;

    // Fields the bases share.
    SceneElementPtr dialogList;    // a display-list dialog's element
    SceneElementGpuPtr dialogGpu;  // a GPU dialog's element
    UIContainerDataPtr dialogData;
    Look MCFull;
    Look MC;
    double mcWidth = -1, mcHeight = -1, mcScaleX = -1, mcScaleY = -1;
    double mcX = 0, mcY = 0;
    bool doCastOnShow = false;
    double _bgWidth = -1;
    bool mustBeReinitializedAfterOrientationChanged = false;
    bool enableCommonSounds = true;
    std::string soundShow, soundHide, soundOver, soundClick;
    Action defaultAction;
    Action dialogClickFunction;
    Action shadowClickFunction;
    bool dialogShowed = false;
    bool onTop = false;
    bool mpAdded = false;

    virtual UIParametersPtr dialogParameters() const;
    virtual void setDialogParameters(UIParametersPtr p);
    virtual bool interactive() const { return true; }
    // The record's scale for the orientation and screen type, at most what
    // fits a dialog of the record's size into the design screen.
    virtual double scale() const;
    double getScale() const { return scale(); }
    virtual std::string MOVIE_LIB_NAME() const;
    virtual std::string SKIN_MODIFIER() const { return skinModifier_; }
    virtual void setSKIN_MODIFIER(const std::string& s) { skinModifier_ = s; }

    virtual void bringOnTop();
    virtual void enable(bool value = true) { (void)value; }
    virtual void show(bool fromPopupManager = false);
    virtual void hide(bool fromPopupManager = false);
    virtual bool isVisible() const;
    virtual void realignMCAfterOrientationChanged();
    virtual void alignMC();
    // "hide" (or shadowClickFunction), else the action of that name; failures are ignored.
    virtual void doAction(const std::string& actionType, const rt::Value& event = nullptr);
    void setAction(const std::string& name, Action action) { actions_[name] = std::move(action); }
    virtual void interactionTurnOn();
    virtual void interactionTurnOff();
    bool interactionTurnedOn() const { return _interactionTurnedOn; }
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool on);
    virtual void doCacheAsBitmap();
    virtual void onResize();

    static void reset();

protected:
    // Runs once, right after getInstance made the instance (the derived
    // bases' second phase: the look of a persistent dialog).
    virtual void afterConstruction() {}
    // The last steps of a construction, which every maker above runs once the
    // class's own overrides answer (the GPU bases make their scene element here).
    virtual void constructed() {}
    template <class T>
    static std::shared_ptr<T> getInstanceIn(std::map<std::string, Ptr>& map) {
        return std::dynamic_pointer_cast<T>(getInstance(T::QUALIFIED_NAME, &newInstance<T>, map));
    }
    // How a GPU dialog stands while it is made; its base keeps it.
    struct Staging {
        bool hideAfterConstruction = true;
        bool putOnStageForConstruction = false;
        bool modal = false;
    };
    // The GPU dialogs' last steps of construction, once their own overrides
    // answer: the short name for the framework, the scene element (with the
    // modal backdrop), and `build` for a persistent one, on stage for it where asked.
    void makeDialogElement(const Staging& staging, const std::function<void()>& build);
    UIParametersPtr dialogParameters_;
    bool _interactionTurnedOn = true;
    bool _cacheAsBitmap = false;

private:
    template <class T>
    static Ptr newInstance() {
        Ptr p(new T(true));
        p->constructed();
        return p;
    }
    void setTouch(bool on);
    std::string qualifiedName_;
    std::string skinModifier_;
    std::map<std::string, Action> actions_;
    EventToken resizeToken_;
    bool listeningResize_ = false;
};
