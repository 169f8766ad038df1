package org.fennora.standin;

// Stands in for the phone's main activity: records each call and answers what the test set.
public final class HostActivity {
    public static int versionCode = 0;

    private HostActivity() {}

    public static void openFlueey(String event) {
        Calls.record("openFlueey", event);
    }

    public static void openVideoObbFile(String video) {
        Calls.record("openVideoObbFile", video);
    }

    public static void downloadExpansionFiles(String group) {
        Calls.record("downloadExpansionFiles", group);
    }

    public static void openURL(String address) {
        Calls.record("openURL", address);
    }

    public static int getProductVersionCode(String what) {
        Calls.record("getProductVersionCode", what);
        return versionCode;
    }
}
