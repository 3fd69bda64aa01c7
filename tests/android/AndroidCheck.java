package it.velmora.tobrelle;

import com.sun.source.tree.ClassTree;
import com.sun.source.tree.CompilationUnitTree;
import com.sun.source.tree.MethodTree;
import com.sun.source.tree.Tree;
import com.sun.source.util.JavacTask;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.time.ZonedDateTime;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import javax.lang.model.element.Modifier;
import javax.tools.DiagnosticCollector;
import javax.tools.JavaCompiler;
import javax.tools.JavaFileObject;
import javax.tools.ToolProvider;

/** What can be known of the Android side without its SDK. It runs from the top of the repository. */
public final class AndroidCheck {
    private static final String PACKAGE = "it/velmora/tobrelle/";
    private static final Path SOURCES = Path.of("packaging/android/src", PACKAGE);
    private static final Map<String, String> DESCRIPTORS =
            Map.of("void", "V", "boolean", "Z", "int", "I", "String", "Ljava/lang/String;");

    public static void main(String[] arguments) throws IOException {
        bothSidesCallEachOtherByTheSameNames();
        javaReadsTheFieldsThatCppWrites();
        manifestNamesClassesThatExist();
        queueFollowsTheWallClock();
    }

    private static void bothSidesCallEachOtherByTheSameNames() throws IOException {
        Set<String> callable = new TreeSet<>();
        Set<String> natives = new TreeSet<>();
        for (Tree member : parseAllAndFind("NotificationBridge").getMembers()) {
            if (member instanceof MethodTree method && method.getModifiers().getFlags().contains(Modifier.STATIC)) {
                if (method.getModifiers().getFlags().contains(Modifier.NATIVE)) {
                    natives.add(signature(method));
                } else if (method.getModifiers().getFlags().contains(Modifier.PUBLIC)) {
                    callable.add(signature(method));
                }
            }
        }

        Path cpp = Path.of("src/platform/android/AndroidNotificationService.cpp");
        expect(matches(cpp, "BRIDGE = \"(.*)\""), Set.of(PACKAGE + "NotificationBridge"));
        expect(matches(cpp, "\\(BRIDGE,\\s*\"(\\w+)\",\\s*\"([^\"]+)\""), callable);
        expect(matches(cpp, "\\{\"(\\w+)\",\\s*\"([^\"]+)\""), natives);
    }

    private static void javaReadsTheFieldsThatCppWrites() throws IOException {
        expect(matches(SOURCES.resolve("Reminders.java"), "fields\\.\\w+\\(\"(\\w+)\""),
                matches(Path.of("src/platform/device/NotificationService.cpp"), "\\{\"(\\w+)\","));
    }

    private static void manifestNamesClassesThatExist() throws IOException {
        Set<String> named = matches(Path.of("packaging/android/AndroidManifest.xml"), "it\\.velmora\\.tobrelle\\.(\\w+)");
        expect(named.size(), 2);
        for (String name : named) {
            expect(parseAllAndFind(name).getModifiers().getFlags().contains(Modifier.PUBLIC), true);
        }
    }

    private static void queueFollowsTheWallClock() {
        Map<String, String> fireDates =
                Map.of("missed", "2026-03-20T12:00:00", "soon", "2026-03-29T12:00:00", "late", "2026-05-01T08:00:00");

        ReminderQueue afterReboot = new ReminderQueue(fireDates, ZonedDateTime.parse("2026-03-28T09:00+01:00[Europe/Rome]"));
        expect(afterReboot.due, List.of("missed"));
        expect(afterReboot.next, Instant.parse("2026-03-29T10:00:00Z"));

        ReminderQueue abroad = new ReminderQueue(fireDates, ZonedDateTime.parse("2026-03-29T12:00+09:00[Asia/Tokyo]"));
        expect(Set.copyOf(abroad.due), Set.of("missed", "soon"));
        expect(abroad.next, Instant.parse("2026-04-30T23:00:00Z"));
    }

    private static ClassTree parseAllAndFind(String name) throws IOException {
        JavaCompiler compiler = ToolProvider.getSystemJavaCompiler();
        DiagnosticCollector<JavaFileObject> errors = new DiagnosticCollector<>();
        var files = compiler.getStandardFileManager(errors, null, null).getJavaFileObjects(SOURCES.toFile().listFiles());
        var units = ((JavacTask) compiler.getTask(null, null, errors, null, null, files)).parse();
        expect(errors.getDiagnostics(), List.of());
        for (CompilationUnitTree unit : units) {
            if (unit.getTypeDecls().get(0) instanceof ClassTree type && type.getSimpleName().contentEquals(name)) {
                return type;
            }
        }
        throw new AssertionError("No class " + name);
    }

    private static String signature(MethodTree method) {
        return method.getName()
                + method.getParameters().stream()
                        .map(parameter -> DESCRIPTORS.get(parameter.getType().toString()))
                        .collect(Collectors.joining("", "(", ")"))
                + DESCRIPTORS.get(method.getReturnType().toString());
    }

    /** For each match in the file, its one or two groups joined. */
    private static Set<String> matches(Path file, String pattern) throws IOException {
        return Pattern.compile(pattern).matcher(Files.readString(file)).results()
                .map(match -> match.group(1) + (match.groupCount() > 1 ? match.group(2) : ""))
                .collect(Collectors.toSet());
    }

    private static void expect(Object actual, Object expected) {
        if (!expected.equals(actual)) {
            throw new AssertionError("Expected " + expected + " but found " + actual);
        }
    }
}
