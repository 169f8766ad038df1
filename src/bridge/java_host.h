#pragma once

#include <jni.h>

#include <string>

// The phone build's way to the host application: the six bridge functions of
// bridge/host_bridge.h call static methods of two host classes through the virtual machine
// that loaded the game. Only the phone build (and its tests) link this library.
namespace fen::bridge::java {

// The classes the calls go to, in the slash form the virtual machine expects.
struct HostClasses {
    std::string activity;      // the host's main activity; a build setting
    std::string connectivity;  // "com/network/CheckConnectivity"
};

// What the build was configured with.
HostClasses defaultHostClasses();

// The virtual machine the calls go through; the platform hands it over when the library is
// loaded (JNI_OnLoad). Until then every call does nothing and the queries answer false and 0.
void setJavaVM(JavaVM* vm);
// Tests point the calls at stand-ins of their own.
void setHostClasses(HostClasses classes);

}  // namespace fen::bridge::java
