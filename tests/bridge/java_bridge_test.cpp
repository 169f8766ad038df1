// The phone's bridge against a real virtual machine: Java stand-ins for the host classes
// record what they receive, and the virtual machine's own function table is wrapped so that
// every local reference and every call made with an exception pending is seen.
#include <gtest/gtest.h>
#include <jni.h>
#include <jvmti.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>

#include "bridge/host_bridge.h"
#include "bridge/java_host.h"

// The machine uses faults on purpose (null checks, safepoint polls): its own handler must take
// them rather than the sanitizer's, which it chains to for faults that are not its own. What
// the machine allocates and keeps until the process ends is not a leak of ours.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libzip.so\nleak:libz.so\n";
}

namespace fen::bridge {
namespace {

JavaVM* vm = nullptr;
JNIEnv* env = nullptr;

// --- the wrapped function table ---------------------------------------------------------
const JNINativeInterface_* original = nullptr;
JNINativeInterface_ wrapped;

struct Watch {
    bool on = false;
    int made = 0;               // local references handed out
    int deleted = 0;            // local references given back
    int callsWhilePending = 0;  // calls the virtual machine forbids with an exception pending
};
Watch watch;

void checkNothingPending(JNIEnv* e) {
    if (watch.on && original->ExceptionCheck(e)) ++watch.callsWhilePending;
}
template <typename R>
R counted(R ref) {
    if (watch.on && ref) ++watch.made;
    return ref;
}

jclass JNICALL findClass(JNIEnv* e, const char* name) {
    checkNothingPending(e);
    return counted(original->FindClass(e, name));
}
jmethodID JNICALL getStaticMethodID(JNIEnv* e, jclass c, const char* name, const char* sig) {
    checkNothingPending(e);
    return original->GetStaticMethodID(e, c, name, sig);
}
jstring JNICALL newStringUTF(JNIEnv* e, const char* text) {
    checkNothingPending(e);
    return counted(original->NewStringUTF(e, text));
}
void JNICALL deleteLocalRef(JNIEnv* e, jobject ref) {
    if (watch.on && ref) ++watch.deleted;
    original->DeleteLocalRef(e, ref);
}
void JNICALL callStaticVoidMethod(JNIEnv* e, jclass c, jmethodID m, ...) {
    checkNothingPending(e);
    va_list args;
    va_start(args, m);
    original->CallStaticVoidMethodV(e, c, m, args);
    va_end(args);
}
jboolean JNICALL callStaticBooleanMethod(JNIEnv* e, jclass c, jmethodID m, ...) {
    checkNothingPending(e);
    va_list args;
    va_start(args, m);
    const jboolean r = original->CallStaticBooleanMethodV(e, c, m, args);
    va_end(args);
    return r;
}
jint JNICALL callStaticIntMethod(JNIEnv* e, jclass c, jmethodID m, ...) {
    checkNothingPending(e);
    va_list args;
    va_start(args, m);
    const jint r = original->CallStaticIntMethodV(e, c, m, args);
    va_end(args);
    return r;
}
// The virtual machine's own call to the object-returning form is the bridge's mistake too.
jobject JNICALL callStaticObjectMethod(JNIEnv* e, jclass c, jmethodID m, ...) {
    checkNothingPending(e);
    va_list args;
    va_start(args, m);
    jobject r = original->CallStaticObjectMethodV(e, c, m, args);
    va_end(args);
    return counted(r);
}

void wrapFunctionTable() {
    jvmtiEnv* jvmti = nullptr;
    ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2), JNI_OK);
    jniNativeInterface* table = nullptr;
    ASSERT_EQ(jvmti->GetJNIFunctionTable(&table), JVMTI_ERROR_NONE);
    static JNINativeInterface_ saved = *table;
    original = &saved;
    jvmti->Deallocate(reinterpret_cast<unsigned char*>(table));
    wrapped = saved;
    wrapped.FindClass = findClass;
    wrapped.GetStaticMethodID = getStaticMethodID;
    wrapped.NewStringUTF = newStringUTF;
    wrapped.DeleteLocalRef = deleteLocalRef;
    wrapped.CallStaticVoidMethod = callStaticVoidMethod;
    wrapped.CallStaticBooleanMethod = callStaticBooleanMethod;
    wrapped.CallStaticIntMethod = callStaticIntMethod;
    wrapped.CallStaticObjectMethod = callStaticObjectMethod;
    ASSERT_EQ(jvmti->SetJNIFunctionTable(&wrapped), JVMTI_ERROR_NONE);
}

// One virtual machine per process, as on the phone; made before the first test.
struct JavaMachine : ::testing::Environment {
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + FENNORA_STANDIN_JAR;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            // Small and quick to start: the stand-ins need no heap and no optimising compiler.
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
            // The test process keeps its own handling of terminal signals.
            {const_cast<char*>("-Xrs"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        void* created = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &created, &args), JNI_OK);
        env = static_cast<JNIEnv*>(created);
        wrapFunctionTable();
    }
};
const auto* const machine = ::testing::AddGlobalTestEnvironment(new JavaMachine);

// --- talking to the stand-ins (outside the watched window) -------------------------------
std::string takeCalls() {
    jclass calls = env->FindClass("org/fennora/standin/Calls");
    jmethodID take = env->GetStaticMethodID(calls, "take", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(calls, take));
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(calls);
    return out;
}

void setStatic(const char* className, const char* field, jint value) {
    jclass c = env->FindClass(className);
    env->SetStaticIntField(c, env->GetStaticFieldID(c, field, "I"), value);
    env->DeleteLocalRef(c);
}
void setStatic(const char* className, const char* field, bool value) {
    jclass c = env->FindClass(className);
    env->SetStaticBooleanField(c, env->GetStaticFieldID(c, field, "Z"),
                               value ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(c);
}

const char* const kActivity = "org/fennora/standin/HostActivity";
const char* const kConnectivity = "com/network/CheckConnectivity";

struct JavaBridgeTest : ::testing::Test {
    void SetUp() override {
        ASSERT_NE(env, nullptr) << "the virtual machine did not start";
        fen::bridge::java::setJavaVM(vm);
        hostClasses(kActivity, kConnectivity);
        setStatic(kActivity, "versionCode", jint{0});
        setStatic(kConnectivity, "connected", false);
        takeCalls();
    }
    void TearDown() override { fen::bridge::java::setJavaVM(nullptr); }

    static void hostClasses(const char* activity, const char* connectivity) {
        fen::bridge::java::setHostClasses({activity, connectivity});
    }

    // Runs one bridge call under watch: every local reference it makes it gives back, it
    // never calls on with an exception pending, and none is left pending when it returns.
    static void watched(const std::string& what, const std::function<void()>& call) {
        watch = {};
        watch.on = true;
        call();
        watch.on = false;
        EXPECT_EQ(watch.made, watch.deleted) << what << ": local references left behind";
        EXPECT_EQ(watch.callsWhilePending, 0) << what << ": called on with an exception pending";
        EXPECT_FALSE(env->ExceptionCheck()) << what << ": an exception is left pending";
        env->ExceptionClear();
    }
};

struct Request {
    const char* name;
    void (*call)(const char*);
    const char* method;
};
const Request kRequests[] = {
    {"openFlueeyJNI", openFlueeyJNI, "openFlueey"},
    {"openVideoJNI", openVideoJNI, "openVideoObbFile"},
    {"downloadVideos", downloadVideos, "downloadExpansionFiles"},
    {"openURLJNI", openURLJNI, "openURL"},
};

TEST_F(JavaBridgeTest, EachRequestArrivesWithItsExactText) {
    // An event with a slot is formatted by its caller; the host gets plain text.
    char event[32];
    std::snprintf(event, sizeof event, "GAME_OPEN_%d", 2);
    const char* const texts[] = {event, "dec_div_3", "Division",
                                 "market://details?id=org.fennora.division"};
    for (int i = 0; i < 4; ++i) {
        const Request& r = kRequests[i];
        watched(r.name, [&] { r.call(texts[i]); });
        EXPECT_EQ(takeCalls(), std::string(r.method) + " " + texts[i] + "\n") << r.name;
    }
    watched("a null text", [] { openFlueeyJNI(nullptr); });
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(JavaBridgeTest, QueriesPassTheirFixedTextAndAnswerWhatTheHostSays) {
    for (const bool connected : {true, false}) {
        setStatic(kConnectivity, "connected", connected);
        bool answer = !connected;
        watched("isNetworkAvailableJNI", [&] { answer = isNetworkAvailableJNI(); });
        EXPECT_EQ(answer, connected);
        EXPECT_EQ(takeCalls(), "getConnectivityState getNetworkState\n");
    }
    for (const int code : {0, 7, 1234567, -3}) {
        setStatic(kActivity, "versionCode", jint{code});
        int answer = -1;
        watched("getPackageVersionCodeJNI", [&] { answer = getPackageVersionCodeJNI(); });
        EXPECT_EQ(answer, code);
        EXPECT_EQ(takeCalls(), "getProductVersionCode getProductVersionCode\n");
    }
}

TEST_F(JavaBridgeTest, TheBuiltInClassesAreTheConnectivityClassAndTheConfiguredActivity) {
    const auto classes = fen::bridge::java::defaultHostClasses();
    EXPECT_EQ(classes.connectivity, kConnectivity);
    EXPECT_EQ(classes.activity, FENNORA_HOST_ACTIVITY_CLASS);
    // The connectivity class path as written with a dot is not a name the machine knows.
    hostClasses(kActivity, "com.network/CheckConnectivity");
    setStatic(kConnectivity, "connected", true);
    bool answer = true;
    watched("dotted path", [&] { answer = isNetworkAvailableJNI(); });
    EXPECT_FALSE(answer);
}

// A missing class, a missing method and a wrong signature: nothing is called, the queries
// answer false and 0, and nothing is left pending.
TEST_F(JavaBridgeTest, AFailedLookupCallsNothingAndAnswersNo) {
    const char* const hosts[] = {"org/fennora/standin/NoSuchActivity",
                                 "org/fennora/standin/EmptyActivity",
                                 "org/fennora/standin/WrongActivity"};
    for (const char* host : hosts) {
        hostClasses(host, host);
        for (const Request& r : kRequests) watched(r.name, [&] { r.call("text"); });
        bool network = true;
        int version = -1;
        watched("isNetworkAvailableJNI", [&] { network = isNetworkAvailableJNI(); });
        watched("getPackageVersionCodeJNI", [&] { version = getPackageVersionCodeJNI(); });
        EXPECT_FALSE(network) << host;
        EXPECT_EQ(version, 0) << host;
        EXPECT_EQ(takeCalls(), "") << host;
    }
}

TEST_F(JavaBridgeTest, AThrowingHostMethodIsClearedAndTheQueriesAnswerNo) {
    hostClasses("org/fennora/standin/ThrowingActivity", "org/fennora/standin/ThrowingActivity");
    for (const Request& r : kRequests) watched(r.name, [&] { r.call("text"); });
    bool network = true;
    int version = -1;
    watched("isNetworkAvailableJNI", [&] { network = isNetworkAvailableJNI(); });
    watched("getPackageVersionCodeJNI", [&] { version = getPackageVersionCodeJNI(); });
    EXPECT_FALSE(network);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(takeCalls(),
              "openFlueey text\nopenVideoObbFile text\ndownloadExpansionFiles text\n"
              "openURL text\ngetConnectivityState getNetworkState\n"
              "getProductVersionCode getProductVersionCode\n");
    // The thread can still talk to the machine afterwards.
    hostClasses(kActivity, kConnectivity);
    watched("after", [] { openFlueeyJNI("ENTER_HELP"); });
    EXPECT_EQ(takeCalls(), "openFlueey ENTER_HELP\n");
}

TEST_F(JavaBridgeTest, WithoutAMachineNothingHappens) {
    fen::bridge::java::setJavaVM(nullptr);
    openURLJNI("market://details?id=org.fennora.division");
    EXPECT_FALSE(isNetworkAvailableJNI());
    EXPECT_EQ(getPackageVersionCodeJNI(), 0);
    EXPECT_EQ(takeCalls(), "");
}

}  // namespace

}  // namespace fen::bridge
