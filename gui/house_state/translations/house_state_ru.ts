<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Base</name>
    <message>
        <source>Keine Logik mit dem Bedienelement verknüpft. Klicken Sie mit der rechten maustaste auf das Bedienelement und verknüpfen es mit einer entsprechenden Logik.</source>
        <translation>С элементом управления не связан логический блок. Щёлкните правой кнопкой мыши по элементу и свяжите его с подходящим логическим блоком.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Button</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл.</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Icon aus</source>
        <translation>Значок выкл.</translation>
    </message>
    <message>
        <source>Icon ein</source>
        <translation>Значок вкл.</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>Только значение вкл.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Адрес переключения</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Адрес переключения (ОС)</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Текст выкл.</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Текст вкл.</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Text Aus</source>
        <translation>Текст выкл.</translation>
    </message>
    <message>
        <source>Text Ein</source>
        <translation>Текст вкл.</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Переключение знач. вкл./выкл.</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл.</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Значение вкл.</translation>
    </message>
    <message>
        <source>Wertänderung
ignorieren</source>
        <translation>Игнорировать
изменения</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Dimmer</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Bedienelement</source>
        <translation>Элемент управления</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon aus</source>
        <translation>Значок выкл.</translation>
    </message>
    <message>
        <source>Icon ein</source>
        <translation>Значок вкл.</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Dimmer vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Dimmer an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Диммер состояния дома». Сначала создайте такие логические блоки, затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Ring Grad. Begin</source>
        <translation>Кольцо: начало градиента</translation>
    </message>
    <message>
        <source>Ring Grad. Ende</source>
        <translation>Кольцо: конец градиента</translation>
    </message>
    <message>
        <source>Ring Hintergrund</source>
        <translation>Фон кольца</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Schalten RM</source>
        <translation>Переключение (ОС)</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Значение (ОС)</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Время до окна</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus</name>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Hausstatus_Brush</name>
    <message>
        <source>Die Einstellungen der Logik wurden noch nicht von der Steuerung empfangen. Es wurde nichts gespeichert.</source>
        <translation>Настройки логического блока ещё не получены от контроллера. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Lade Daten
Bitte warten
...</source>
        <translation>Загрузка данных
Подождите
...</translation>
    </message>
    <message>
        <source>Nur bei Wechsel
Anwesend/Abwesend</source>
        <translation>Только при смене
присутствие/отсутствие</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>активно</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>неактивно</translation>
    </message>
</context>
</TS>
