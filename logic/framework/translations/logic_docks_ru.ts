<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_LOGIC_Properties_Addr</name>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Verbindung suchen</source>
        <translation>Найти соединение</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Logic_Properties_Page</name>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Eigenschaften Seite</source>
        <translation>Свойства страницы</translation>
    </message>
    <message>
        <source>Min. Größe Logiken in Zeichen</source>
        <translation>Мин. размер блоков в символах</translation>
    </message>
    <message>
        <source>Name Seite</source>
        <translation>Имя страницы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Verzögert aktivieren</source>
        <translation>Отложенная активация</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Logic_Select_Page</name>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
</context>
</TS>
