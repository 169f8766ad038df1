#include <jni.h>

#include "bridge/java_host.h"

// The entry the virtual machine calls when it loads the game's shared library. A platform
// that has a JNI_OnLoad of its own calls fen::bridge::java::setJavaVM from there instead.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    fen::bridge::java::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
