<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_KNX</name>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Physikalische Adresse</source>
        <translation>Физический адрес</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Лимит телеграмм</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>(Standard 10)</source>
        <translation>(по умолчанию 10)</translation>
    </message>
    <message>
        <source>Zyklisch lesen</source>
        <translation>Циклическое чтение</translation>
    </message>
    <message>
        <source>Interne Adresse wenn Hauptgruppe größer</source>
        <translation>Внутренний адрес, если основная группа больше</translation>
    </message>
    <message>
        <source>(Standard 31)</source>
        <translation>(по умолчанию 31)</translation>
    </message>
    <message>
        <source>KNX Schnittstelle Onboard</source>
        <translation>Встроенный интерфейс KNX</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Имя интерфейса</translation>
    </message>
    <message>
        <source>IP Gateway</source>
        <translation>IP-шлюз</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Создать / добавить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU встроенный</translation>
    </message>
    <message>
        <source>tarnovalis CPU KNX-Stick</source>
        <translation>tarnovalis CPU KNX-стик</translation>
    </message>
    <message>
        <source>tarnovalis KNXD Gateway</source>
        <translation>tarnovalis шлюз KNXD</translation>
    </message>
    <message>
        <source>tarnovalis IP Gateway</source>
        <translation>tarnovalis IP-шлюз</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Kein Routing</source>
        <translation>Без маршрутизации</translation>
    </message>
    <message>
        <source>Routing zwischen IP Gateways</source>
        <translation>Маршрутизация между IP-шлюзами</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port (3671)</source>
        <translation>Порт (3671)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Owfs</name>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Geräte neu laden</source>
        <translation>Перезагрузить устройства</translation>
    </message>
    <message>
        <source>Typ (MG)</source>
        <translation>Тип (СГ)</translation>
    </message>
    <message>
        <source>ID (UG)</source>
        <translation>ID (ПГ)</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Wert aktuell</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <source>lade...</source>
        <translation>загрузка...</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Keine 1-Wire Geräte gefunden. Hinweis: Nach Anschluss neuer Geräte kann es bis zu 2 Minuten dauern bis diese erkannt werden.</source>
        <translation>Устройства 1-Wire не найдены. Примечание: после подключения новых устройств их обнаружение может занять до 2 минут.</translation>
    </message>
    <message>
        <source>Gerät bereits vorhanden.</source>
        <translation>Устройство уже есть.</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Создать переменные</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Эта функция удалит переменные имеющихся модулей. Продолжить?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Переменные успешно созданы</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Заново создать все переменные</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Can_HMI</name>
    <message>
        <source>CAN HMI</source>
        <translation>CAN HMI</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Bussystem</source>
        <translation>Система шины</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Лимит телеграмм</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Can_ZT</name>
    <message>
        <source>CANopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Лимит телеграмм</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Knotennummer</source>
        <translation>Номер узла</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Создать переменные</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert.</source>
        <translation>Переменные успешно созданы.</translation>
    </message>
</context>
</TS>
