<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Nicht eingefügt: Eine Seite fasst höchstens %1 Logiken, diese hat schon %2.</source>
        <translation>Не вставлено: страница вмещает не более %1 логических блоков, на этой уже %2.</translation>
    </message>
    <message>
        <source>Die Seite „%1“ enthält %2 Logiken, gezeigt werden höchstens %3. Die übrigen %4 bleiben unverändert im Projekt.</source>
        <translation>Страница «%1» содержит %2 логических блоков, показано не более %3. Остальные %4 остаются в проекте без изменений.</translation>
    </message>
</context>
</TS>
