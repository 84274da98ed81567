<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_IP_Cam</name>
    <message>
        <source>IP Kamera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Новая / Добавить</translation>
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
        <source>Link zur Grafik</source>
        <translation>Ссылка на изображение</translation>
    </message>
    <message>
        <source>Benutzername (optional)</source>
        <translation>Имя пользователя (необязательно)</translation>
    </message>
    <message>
        <source>Passwort (optional)</source>
        <translation>Пароль (необязательно)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Warte auf Daten...</source>
        <translation>Ожидание данных...</translation>
    </message>
    <message>
        <source>Kamera: %1</source>
        <translation>Камера: %1</translation>
    </message>
</context>
</TS>
