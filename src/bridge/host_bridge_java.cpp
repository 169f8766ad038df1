#include <jni.h>

#include <string>
#include <utility>

#include "bridge/host_bridge.h"
#include "bridge/java_host.h"

namespace fen::bridge::java {

namespace {

JavaVM*& javaVM() {
    static JavaVM* vm = nullptr;
    return vm;
}

HostClasses& hostClasses() {
    static HostClasses classes = defaultHostClasses();
    return classes;
}

// The game's thread is attached once and never returns into the virtual machine, so no
// local frame is ever popped for us: every local reference made here is deleted here.
JNIEnv* environment() {
    JavaVM* vm = javaVM();
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

// A lookup that failed or a host method that threw leaves an exception pending; any later
// call into the virtual machine with one pending is undefined, so it is cleared on the spot.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// One static method of one host class, found by name and signature; released on the way out.
class StaticMethod {
  public:
    StaticMethod(JNIEnv* env, const std::string& className, const char* name, const char* signature)
        : env_(env) {
        if (!env_) return;
        cls_ = env_->FindClass(className.c_str());
        if (cleared(env_) || !cls_) return;
        method_ = env_->GetStaticMethodID(cls_, name, signature);
        if (cleared(env_)) method_ = nullptr;
    }
    ~StaticMethod() {
        if (cls_) env_->DeleteLocalRef(cls_);
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return method_ != nullptr; }

    // Each call makes the host string from `text`, passes it and deletes it again.
    void callVoid(const char* text) {
        if (jstring arg = argument(text)) {
            env_->CallStaticVoidMethod(cls_, method_, arg);
            cleared(env_);
            env_->DeleteLocalRef(arg);
        }
    }
    bool callBoolean(const char* text) {
        bool result = false;
        if (jstring arg = argument(text)) {
            const jboolean answer = env_->CallStaticBooleanMethod(cls_, method_, arg);
            result = !cleared(env_) && answer == JNI_TRUE;
            env_->DeleteLocalRef(arg);
        }
        return result;
    }
    int callInt(const char* text) {
        int result = 0;
        if (jstring arg = argument(text)) {
            const jint answer = env_->CallStaticIntMethod(cls_, method_, arg);
            if (!cleared(env_)) result = answer;
            env_->DeleteLocalRef(arg);
        }
        return result;
    }

  private:
    jstring argument(const char* text) {
        jstring s = env_->NewStringUTF(text);
        if (cleared(env_)) return nullptr;
        return s;
    }

    JNIEnv* env_;
    jclass cls_ = nullptr;
    jmethodID method_ = nullptr;
};

// The four requests: a null text is ignored rather than passed on, as on the desktop.
void request(const char* method, const char* text) {
    if (!text) return;
    StaticMethod m(environment(), hostClasses().activity, method, "(Ljava/lang/String;)V");
    if (m) m.callVoid(text);
}

}  // namespace

HostClasses defaultHostClasses() {
    return {FENNORA_HOST_ACTIVITY_CLASS, "com/network/CheckConnectivity"};
}

void setJavaVM(JavaVM* vm) {
    javaVM() = vm;
}

void setHostClasses(HostClasses classes) {
    hostClasses() = std::move(classes);
}

}  // namespace fen::bridge::java

namespace fen::bridge {

void openFlueeyJNI(const char* eventName) {
    java::request("openFlueey", eventName);
}

void openVideoJNI(const char* videoName) {
    java::request("openVideoObbFile", videoName);
}

void downloadVideos(const char* groupWord) {
    java::request("downloadExpansionFiles", groupWord);
}

void openURLJNI(const char* address) {
    java::request("openURL", address);
}

bool isNetworkAvailableJNI() {
    using namespace java;
    StaticMethod m(environment(), hostClasses().connectivity, "getConnectivityState",
                   "(Ljava/lang/String;)Z");
    return m && m.callBoolean("getNetworkState");
}

int getPackageVersionCodeJNI() {
    using namespace java;
    StaticMethod m(environment(), hostClasses().activity, "getProductVersionCode",
                   "(Ljava/lang/String;)I");
    return m ? m.callInt("getProductVersionCode") : 0;
}

}  // namespace fen::bridge
